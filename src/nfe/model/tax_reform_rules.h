// When a group of the tax reform counts as filled in, and which group an IBS/CBS situation calls for.
//
// The model holds every group always; these rules say which ones a document carries. An amount counts when it is above
// zero.
#pragma once

#include "nfe/model/identification.h"
#include "nfe/model/item.h"
#include "nfe/model/tax_reform.h"

namespace zarvo::nfe {

/// The one group of `TIBSCBS` that carries the amounts.
enum class IBSCBSGroup { kNone, kIBSCBS, kMono, kTransfCred, kAjusteCompet };

/// Several situations have a group in an NF-e but none in an NFC-e.
IBSCBSGroup GroupOfSituation(TCSTIBSCBS cst, int modelo);

bool IsPresent(const TgCompraGov& group);
bool IsPresent(const TDFeReferenciado& group);

bool IsPresent(const TgIS& group);
/// Whether more than the two codes is given.
bool HasAmounts(const TgIS& group);

bool IsPresent(const TIBSCBS& group);
bool IsPresent(const TgDif& group);
bool IsPresent(const TgDevTrib& group);
/// The reduction of a government purchase brings the group to every item.
bool IsPresent(const TgRed& group, const TgCompraGov& purchase);
bool IsPresent(const TgTribRegular& group);
bool IsPresent(const TgTribCompraGov& group);
bool IsPresent(const TgMonoPadrao& group);
bool IsPresent(const TgMonoReten& group);
bool IsPresent(const TgMonoRet& group);
bool IsPresent(const TgMonoDif& group);
bool IsPresent(const TgEstornoCred& group);
bool IsPresent(const TgCredPresOper& group);
bool IsPresent(const TgIBSCBSCredPres& group);
bool IsPresent(const TCredPresIBSZFM& group);

bool IsPresent(const TISTot& group);
bool IsPresent(const TgIBSTot& group);
bool IsPresent(const TgCBSTot& group);
bool IsPresent(const TgMono& group);

}  // namespace zarvo::nfe
