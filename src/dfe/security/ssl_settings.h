// The choices of the security facade. The enumerations are stored by ordinal: keep their order.
#pragma once

namespace zarvo::dfe {

enum class TSSLCryptLib { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt };
using enum TSSLCryptLib;

enum class TSSLXmlSignLib { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
using enum TSSLXmlSignLib;

enum class TSSLDgst { dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1, dgstSHA256, dgstSHA512 };
using enum TSSLDgst;

enum class TSSLHashOutput { outHexa, outBase64, outBinary };
using enum TSSLHashOutput;

enum class TSSLStoreLocation { slMemory, slLocalMachine, slCurrentUser, slActiveDirectory, slSmartCard };
using enum TSSLStoreLocation;

}  // namespace zarvo::dfe
