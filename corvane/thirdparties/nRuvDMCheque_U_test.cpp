/*
 * Types cheques through the editing module and reads the table back to check the unique key and
 * the origin mark, then opens the listing on a seeded row. The table is emptied before each test,
 * so the expected texts describe its whole content.
 */
#include "nRuvDMCheque_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCheque_U_test {

using namespace fw;
namespace {

class RuvDMChequeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"CHEQUE"});
  }
  // CODIGOEMPRESA is part of the key but is not typed here, so it has to come from the demo
  // selection. Only the number varies between tests.
  static TnParesCampo Cheque(const char* numero) {
    return {{"CODIGOESTAB", "1"},  {"CODIGOBANCO", "1"},     {"NUMEROAGENCIA", "1234"}, {"NUMEROCONTA", "98765-4"},
            {"NUMEROCHEQUE", numero}, {"VALORCHEQUE", "150,00"}, {"DATAEMISSAO", "10/05/2025"}, {"NOMINAL", "Ana"}};
  }
};

// The six key values name one cheque; a typed cheque is marked typed.
TEST_P(RuvDMChequeTeste, ChaveUnicaEOrigemDigitada) {
  TnDMClientDataSet& dm = Abrir("TnRuvDMCheque");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Cheque("10"));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Cheque("10"));
              dm.Gravar();
            }),
            "NUMEROCHEQUE: Já existe um registro cadastrado com esta chave!");
  dm.Cancelar();
  // "150,00" typed reads back as 150.00, and the single row shows that the refused duplicate left
  // nothing behind.
  EXPECT_EQ(Linhas("SELECT NUMEROCHEQUE, VALORCHEQUE, ORIGEMDADO FROM CHEQUE"), "10,150.00,2;");
}

TEST_P(RuvDMChequeTeste, ImportadoFicaComOrigem3) {
  TnDMClientDataSet& dm = Abrir("TnRuvDMCheque");
  // Set before typing, because the origin is stamped while the row is in edit.
  dm.SetImportacao(true);
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Cheque("11"));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT NUMEROCHEQUE, ORIGEMDADO FROM CHEQUE"), "11,3;");
}

TEST_P(RuvDMChequeTeste, ConsultaComSuasOrdens) {
  // The row is seeded without NOMINAL, so the listing must still return it and offer the column.
  Semear("CHEQUE", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"CODIGOBANCO", 1}, {"NUMEROAGENCIA", 1234},
                    {"NUMEROCONTA", "98765-4"}, {"NUMEROCHEQUE", 12}, {"VALORCHEQUE", TnDecimal::DeTexto("9.00")},
                    {"DATAEMISSAO", fw::teste::Data("10/05/2025")}, {"ORIGEMDADO", 2}});
  TnDMClientDataSet& dc = Abrir("TnRuvDCCheque");
  EXPECT_EQ(dc.nClientDataSet().RecordCount(), 1);
  EXPECT_NE(dc.nClientDataSet().FindField("NOMINAL"), nullptr);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMChequeTeste);

}  // namespace
}  // namespace nRuvDMCheque_U_test
}  // namespace corvane
