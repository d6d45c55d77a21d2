// A current NFC-e in homologation, made through the exports as a host makes it, for the receipt printer's tests.
#pragma once

#include <gtest/gtest.h>

#include "e2e/host/library.h"
#include "support/temp_folder.h"
#include "zarvo/nfe.h"

namespace zarvo::test {

class EscPosTest : public testing::Test {
 protected:
  EscPosTest() : library_("Zarvo.NFe", folder_.Path()) {}

  template <auto* Export, typename... Given>
  auto Call(const Given&... given) const {
    return library_.Call<Export>(given...);
  }

  /// `product` is the item's description, which the receipt must print as it is.
  void BeginNote(const char* product = "Caneta azul") {
    ASSERT_EQ(Call<Inicializar>("", "SP", nullptr, 2, 2, "000001", "123456789012345678901234567890123456", 0), 1)
        << Call<GetUltimoErro>();
    ASSERT_EQ(Call<Identificador>(35, 12345678, 0, 65, 1, 1, 1, 1, 4, 1, 0, 2, 1, 1, 1, 0, 0, "VENDA",
                                  "10/03/2026 14:30:00", "10/03/2026 14:30:00", "3550308", 0, "", "", ""),
              1)
        << Call<GetUltimoErro>();
    ASSERT_EQ(Call<Emitente>("11222333000181", "Comercio Exemplo Ltda", "Exemplo", "Rua das Flores", "100", "",
                             "Centro", "3550308", "Sao Paulo", "SP", "01001000", "1058", "BRASIL", "1133334444",
                             "110042490114", "", "", "", "3"),
              1)
        << Call<GetUltimoErro>();
    ASSERT_EQ(Call<Produto>("P1", "SEM GTIN", product, "96081000", "", "", "UN", "SEM GTIN", "UN", 0, 0, 0, 0, 0, 0, "",
                            5102, 1, 1, 10.0, 10.0, 100.0, 10.0, 10.0),
              1)
        << Call<GetUltimoErro>();
    ASSERT_EQ(Call<Pagamento>("01", "", "", "2", "", 0, 100.0), 1) << Call<GetUltimoErro>();
  }

  /// "OK", or "ER|" and a message.
  std::string Print(const std::string& port, const char* model = "ppEscPosEpson", const char* page = "pc850") {
    return Call<ImprimirNFCeESCPOS>(model, port, "9600", page);
  }

  const TempFolder folder_;
  const Library library_;
};

}  // namespace zarvo::test
