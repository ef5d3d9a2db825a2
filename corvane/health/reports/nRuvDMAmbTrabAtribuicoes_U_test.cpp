/*
 * Inserts rows through the risk-factor form and the three assignment forms on the demo company,
 * then checks both the error text and what reached the tables. Every test wraps its insert in a
 * lambda around Erro, which gives back the message of a refused row and an empty string for an
 * accepted one. Refused and accepted rows pass through the same open form in turn, so a refusal
 * has to leave it ready for the next insert. Linhas renders a query with commas between columns
 * and a semicolon after each row.
 */
#include "nRuvDMAmbTrabAtribuicoes_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMFatorRisco_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMAmbTrabAtribuicoes_U_test {

using namespace fw;
namespace {

// The demo company's office (1) and storeroom (2), its analytic unit '1' of
// the head office and its other company 80 (a laboratory, type 1).
class RuvDMAmbTrabAtribuicoesTeste : public fw::teste::TnTesteModulo {
 protected:
  // A skip raised in the base SetUp only leaves that function, so it is tested here before the
  // demo company is selected.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
};

// A code beginning with eSocial in any case, after blanks, is refused; so is
// one of three characters; an official code is accepted.
TEST_P(RuvDMAmbTrabAtribuicoesTeste, CodigosDoFatorDeRisco) {
  // The last accepted code may already be in the table; removing it first keeps the insert from
  // meeting a repeated key.
  ExecutarSQLDireto("DELETE FROM FATORRISCO WHERE CODIGOFATORRISCO = '01.18.001'");
  auto& dm = Abrir("TnRuvDMFatorRisco");
  const auto incluir = [&](const char* codigo) {
    return Erro(dm, [&] {
      IncluirRegistro(dm, {{"CODIGOFATORRISCO", codigo},
                           {"DATAINICIAL", "19/07/2021"},
                           {"DESCRFATORRISCO", "Agente"},
                           {"DATAFINAL", "31/12/2999"}});
    });
  };
  const std::string eSocial = std::string("CODIGOFATORRISCO: ") + kMsgCodigoFatorRiscoESocial;
  const std::string curto = std::string("CODIGOFATORRISCO: ") + kMsgCodigoFatorRiscoCurto;
  // "  ESOCIAL1" shows that blanks are cut before the prefix is compared, and "esoc1" that a
  // shorter likeness passes: five characters, of which only four match the prefix.
  const std::pair<const char*, std::string> casos[] = {
      {"eSocial01", eSocial}, {"  ESOCIAL1", eSocial}, {"esocialab", eSocial},
      {"abc", curto},         {"01.18.001", ""},        {"esoc1", ""}};
  for (const auto& [codigo, esperado] : casos) EXPECT_EQ(incluir(codigo), esperado) << codigo;
  EXPECT_EQ(Linhas("SELECT DESCRFATORRISCO FROM FATORRISCO WHERE CODIGOFATORRISCO = '01.18.001'"), "Agente;");
}

// A worker's assignment runs to 31/12/2100 unless an end is typed, never
// ending before it starts.
TEST_P(RuvDMAmbTrabAtribuicoesTeste, AmbienteDoFuncionario) {
  auto& dm = Abrir("TnRuvDMFuncAmbTrab");
  const auto incluir = [&](const char* inicio, const char* fim) {
    TnParesCampo campos{{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "2"}, {"DATAINICIAL", inicio},
                        {"CODIGOAMBIENTETRAB", "2"}};
    // Without an end the field is left out altogether, so the form's own default is what gets
    // stored.
    if (fim) campos.push_back({"DATAFINAL", fim});
    return Erro(dm, [&] { IncluirRegistro(dm, campos); });
  };
  EXPECT_EQ(incluir("01/02/2025", nullptr), "");
  // One day short of the start is refused, while an end equal to the start is accepted on the next
  // line.
  EXPECT_EQ(incluir("01/03/2025", "28/02/2025"), kMsgDataFinalAmbiente);
  EXPECT_EQ(incluir("01/03/2025", "01/03/2025"), "");
  // The refused row is absent: the first row carries the default end, the second the typed one.
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINAL FROM FUNCAMBTRAB WHERE CODIGOFUNCCONTR = 2 ORDER BY DATAINICIAL"),
            "01/02/2025,31/12/2100;01/03/2025,01/03/2025;");
}

// Only the other companies of types 1, 2, 10, 11 and 12 are offered and
// accepted; an environment not in the registry is refused.
TEST_P(RuvDMAmbTrabAtribuicoesTeste, OutraEmpresaPorTipo) {
  // Code 197 has type 3, outside the accepted list, and 198 has type 11, inside it. Both are
  // seeded in the general table and linked to company 1, so the type alone tells them apart.
  for (auto [codigo, tipo] : {std::pair{197, 3}, std::pair{198, 11}}) {
    Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", TnValor(codigo)}, {"NOMEOUTEMP", TnValor("Tomadora")},
                            {"TIPOOUTEMP", TnValor(tipo)}, {"TIPOINSCR", TnValor(2)}});
    Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOOUTEMP", TnValor(codigo)},
                           {"TIPOOUTEMP", TnValor(tipo)}, {"POSSUIGPS", TnValor("0")}});
  }
  auto& dm = Abrir<TnRuvDMAmbTrabOutraEmpresa>("TnRuvDMAmbTrabOutraEmpresa");
  auto& outras = Abrir("TnRuvDCOutraEmpEmp");
  auto& ds = outras.nClientDataSet();
  // The lookup filter is asked for while a row is being inserted; Cancelar drops that row before
  // the insert cases begin.
  dm.nClientDataSet().Append();
  ds.SetFilter(dm.FiltroLookup("CODIGOOUTEMP"));
  ds.SetFiltered(true);
  std::string oferecidas;
  for (ds.First(); !ds.Eof(); ds.Next()) oferecidas += ds.FieldByName("CODIGOOUTEMP").ComoString() + ";";
  dm.Cancelar();
  EXPECT_NE(oferecidas.find("198;"), std::string::npos) << oferecidas;
  EXPECT_EQ(oferecidas.find("197;"), std::string::npos) << oferecidas;
  const auto incluir = [&](const char* outra, const char* ambiente) {
    return Erro(dm, [&] {
      IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"DATAINICIAL", "01/01/2025"}, {"CODIGOESTAB", "1"},
                           {"CODIGOOUTEMP", outra}, {"CODIGOAMBIENTETRAB", ambiente}});
    });
  };
  // A position of 0 means the message starts with the field name; the rest of the text is not
  // compared.
  EXPECT_EQ(incluir("197", "1").rfind("CODIGOOUTEMP: ", 0), 0u);
  EXPECT_EQ(incluir("198", "1"), "");
  // Company 80 has an accepted type, so the unknown environment 9 is the only reason left for a
  // refusal.
  EXPECT_EQ(incluir("80", "9"), "CODIGOAMBIENTETRAB: Código Ambiente de Trabalho inválido!");
  EXPECT_EQ(Linhas("SELECT CODIGOOUTEMP FROM AMBTRABOUTRAEMPRESA"), "198;");
}

// A synthetic unit of that classification in any establishment blocks the
// assignment; the analytic one is accepted.
TEST_P(RuvDMAmbTrabAtribuicoesTeste, OrganogramaAnalitico) {
  // Classification 9 exists twice, with TIPOCONTA 1 in establishment 2 and TIPOCONTA 2 in
  // establishment 1. The assignment below names establishment 1 and is still refused because of
  // the row in the other one.
  Semear("ORGANOGRAMA", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(2)}, {"CLASSIFORGAN", TnValor("9")},
                         {"DESCRORGAN", TnValor("Diretoria")}, {"TIPOCONTA", TnValor(1)}});
  Semear("ORGANOGRAMA", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(1)}, {"CLASSIFORGAN", TnValor("9")},
                         {"DESCRORGAN", TnValor("Diretoria")}, {"TIPOCONTA", TnValor(2)}});
  auto& dm = Abrir("TnRuvDMAmbTrabOrganograma");
  const auto incluir = [&](const char* classificacao) {
    return Erro(dm, [&] {
      IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"DATAINICIAL", "01/02/2025"}, {"CODIGOESTAB", "1"},
                           {"CLASSIFORGAN", classificacao}, {"CODIGOAMBIENTETRAB", "2"}});
    });
  };
  EXPECT_EQ(incluir("9"), kMsgOrganogramaSintetico);
  EXPECT_EQ(incluir("1"), "");
  // The pair 1,1 was there before the test; only 1,2 comes from the insert above.
  EXPECT_EQ(Linhas("SELECT CLASSIFORGAN, CODIGOAMBIENTETRAB FROM AMBTRABORGANOGRAMA ORDER BY DATAINICIAL"),
            "1,1;1,2;");
}

// Bodies written with TEST_P run only once their suite is instantiated, which this line does for
// the fixture.
TAVIREL_NOS_DOIS_MOTORES(RuvDMAmbTrabAtribuicoesTeste);

}  // namespace
}  // namespace nRuvDMAmbTrabAtribuicoes_U_test
}  // namespace corvane
