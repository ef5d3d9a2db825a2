/*
 * Exercises the rules for the equipment, complement and responsible rows that hang from one factor
 * row of a report, going through the data modules and then reading the tables back with SQL. The
 * fixture selects the demo company and builds the shared five-field key; the tests add their own
 * fields to it. A save's outcome is compared as text, where an empty string means the row was
 * accepted, so refusals and successes read alike. Closing queries show that refused rows left
 * nothing behind.
 */
#include "nRuvDMLaudoMedicoSSTResponsavel_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMLAUDOMEDICOSST_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMLaudoMedicoSSTResponsavel_U_test {

using namespace fw;
namespace {

// The details of the demo's factors of 01/03/2025: noise (02.01.001) with
// equipment 1 and third party 50 as responsible, and 09.01.001 without any.
class RuvDMLaudoMedicoSSTDetalhesTeste : public fw::teste::TnTesteModulo {
 protected:
  // A skip raised in the base SetUp ends only that function, so IsSkipped has to be asked here
  // before the demo company is selected.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  // The key fields come first and the extra ones keep the caller's order. That matters where the
  // pairs are typed one by one, since typing RESPONSAVEL may clear a person typed before it.
  static TnParesCampo DoFator(const char* data, const char* codigo, TnParesCampo mais) {
    TnParesCampo campos{{"CODIGOEMPRESA", "1"}, {"DATALAUDO", data}, {"CODIGOESTAB", "1"},
                        {"CODIGOFATORRISCO", codigo}, {"SEQ", "1"}};
    campos.insert(campos.end(), mais.begin(), mais.end());
    return campos;
  }
};

// The next SEQEPI of the factor row; an equipment once per factor row, the
// same one under another factor row.
TEST_P(RuvDMLaudoMedicoSSTDetalhesTeste, EquipamentosDoFator) {
  auto& dm = Abrir("TnRuvDMLAUDOMEDICOSSTEPI");
  const auto incluir = [&](const char* data, const char* codigo, const char* epi) {
    return Erro(dm, [&] { IncluirRegistro(dm, DoFator(data, codigo, {{"CODIGOEPI", epi}})); });
  };
  EXPECT_EQ(incluir("01/03/2025", "02.01.001", "2"), "");
  // The demo already lists equipment 1 under noise, so this is the duplicate; the next line shows
  // that the same code passes under another factor.
  EXPECT_EQ(incluir("01/03/2025", "02.01.001", "1"), kMsgChaveLaudoRepetida);
  EXPECT_EQ(incluir("01/03/2025", "09.01.001", "1"), "");
  // rfind from position 0 is a "starts with" test: the refusal must name CODIGOEPI, whatever its
  // wording.
  EXPECT_EQ(incluir("01/03/2025", "09.01.001", "9").rfind("CODIGOEPI: ", 0), 0u);
  // Numbering restarts per factor row: 02.01.001 goes on to 2 after the demo's 1, while 09.01.001
  // begins at 1.
  EXPECT_EQ(Linhas("SELECT CODIGOFATORRISCO, SEQEPI, CODIGOEPI FROM LAUDOMEDICOSSTEPI ORDER BY CODIGOFATORRISCO, SEQEPI"),
            "02.01.001,1,1;02.01.001,2,2;09.01.001,1,1;");
}

// The complement is written by the factor, never inserted by hand.
TEST_P(RuvDMLaudoMedicoSSTDetalhesTeste, ComplementoSemInsercao) {
  auto& dm = Abrir(kClasseLaudoEpiCompl);
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_EQ(Erro(dm, [&] {
              AlterarRegistro(dm, DoFator("01/03/2025", "02.01.001", {}), {{"HIGIENIZACAO", "0"}});
            }),
            "");
  // A single "0;" also shows that the alteration changed the existing row and added none.
  EXPECT_EQ(Linhas("SELECT HIGIENIZACAO FROM LAUDOMEDICOSSTEPICOMPL"), "0;");
}

// "Funcionário" needs a contract and clears the third party, "Terceiro" the
// reverse; the council checks apply but for 09.01.001; a CPF with wrong
// check digits is refused; a person once per factor row.
TEST_P(RuvDMLaudoMedicoSSTDetalhesTeste, ResponsaveisDoFator) {
  Semear("CONSELHOPROFIS", {{"CODIGOCONSELHO", TnValor(40)}, {"SIGLACONSELHO", TnValor("CREA")}});
  Semear("CONSELHOPROFIS", {{"CODIGOCONSELHO", TnValor(41)}, {"SIGLACONSELHO", TnValor("CRO")}});
  Semear("TERCEIRO", {{"CODIGOTERC", TnValor(60)}, {"NOMETERC", TnValor("Engenheiro")},
                      {"CPFTERC", TnValor("529.982.247-25")}, {"CODIGOCONSELHO", TnValor(40)}});
  // Differs from 60 only in the last CPF digit. The weighted sum for that digit is 347, which
  // leaves 6 when divided by 11, so 11 - 6 = 5 is right and 6 is wrong.
  Semear("TERCEIRO", {{"CODIGOTERC", TnValor(61)}, {"NOMETERC", TnValor("Técnico")},
                      {"CPFTERC", TnValor("529.982.247-26")}, {"CODIGOCONSELHO", TnValor(40)}});
  // The CPF is valid here, so only council 41 can cause a refusal.
  Semear("TERCEIRO", {{"CODIGOTERC", TnValor(62)}, {"NOMETERC", TnValor("Dentista")},
                      {"CPFTERC", TnValor("111.444.777-35")}, {"CODIGOCONSELHO", TnValor(41)}});
  auto& dm = Abrir(kClasseLaudoResponsavel);
  auto& ds = dm.nClientDataSet();
  // Typing the kind clears the other person.
  ds.Append();
  for (const auto& [campo, texto] : DoFator("01/03/2025", "02.01.001", {{"RESPONSAVEL", "1"}, {"CODIGOFUNCCONTR", "1"}}))
    DigitarCampo(dm, campo, texto);
  DigitarCampo(dm, "RESPONSAVEL", "2");
  EXPECT_TRUE(ds.FieldByName("CODIGOFUNCCONTR").EhNulo());
  EXPECT_FALSE(dm.CampoEditavel("CODIGOFUNCCONTR"));
  // Drops the half-typed row; the inclusions below start from a dataset that is not being edited.
  dm.Cancelar();
  const auto incluir = [&](const char* data, const char* codigo, TnParesCampo pessoa) {
    return Erro(dm, [&] { IncluirRegistro(dm, DoFator(data, codigo, std::move(pessoa))); });
  };
  // Keeps the field name before the colon. A message without a colon comes back whole, so it
  // cannot pass for a field name.
  const auto campoDoErro = [](const std::string& erro) { return erro.substr(0, erro.find(':')); };
  EXPECT_EQ(campoDoErro(incluir("01/03/2025", "02.01.001", {{"RESPONSAVEL", "1"}})), "CODIGOFUNCCONTR");
  EXPECT_EQ(campoDoErro(incluir("01/03/2025", "02.01.001", {{"RESPONSAVEL", "2"}})), "CODIGOTERC");
  EXPECT_EQ(incluir("01/03/2025", "02.01.001", {}), kMsgResponsavelNulo);
  EXPECT_EQ(incluir("01/03/2025", "02.01.001", {{"RESPONSAVEL", "2"}, {"CODIGOTERC", "61"}}), kMsgTerceiroCPFInvalido);
  EXPECT_EQ(incluir("01/03/2025", "02.01.001", {{"RESPONSAVEL", "2"}, {"CODIGOTERC", "62"}}), kMsgTipoConselhoInvalido);
  // Refused for lack of an accepted council; the same contract passes below once its person has
  // council 40.
  EXPECT_EQ(incluir("01/03/2025", "02.01.001", {{"RESPONSAVEL", "1"}, {"CODIGOFUNCCONTR", "1"}}), kMsgTipoConselhoInvalido);
  EXPECT_EQ(incluir("01/03/2025", "02.01.001", {{"RESPONSAVEL", "2"}, {"CODIGOTERC", "60"}}), "");
  EXPECT_EQ(incluir("01/03/2025", "02.01.001", {{"RESPONSAVEL", "2"}, {"CODIGOTERC", "60"}}), kMsgResponsavelRepetido);
  // Third party 62, refused under noise for its council, is accepted here because 09.01.001 is
  // exempt from that check.
  EXPECT_EQ(incluir("01/03/2025", "09.01.001", {{"RESPONSAVEL", "2"}, {"CODIGOTERC", "62"}}), "");
  EXPECT_EQ(incluir("01/03/2025", "09.01.001", {{"RESPONSAVEL", "1"}, {"CODIGOFUNCCONTR", "1"}}), "");
  // The council belongs to the person, not to the contract, hence the subselect from contract to
  // person.
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET CODIGOCONSELHO = 40 WHERE CODIGOFUNCPESSOA = "
                    "(SELECT CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1)");
  EXPECT_EQ(incluir("01/03/2025", "02.01.001", {{"RESPONSAVEL", "1"}, {"CODIGOFUNCCONTR", "1"}}), "");
  // Noise ends with the demo's third party 50, then 60, then contract 1, numbered 1 to 3 with no
  // gap from the refusals. The empty column in each row is the person of the other kind.
  EXPECT_EQ(Linhas("SELECT CODIGOFATORRISCO, SEQRESPONSAVEL, RESPONSAVEL, CODIGOFUNCCONTR, CODIGOTERC FROM "
                   "LAUDOMEDICOSSTRESPONSAVEL ORDER BY CODIGOFATORRISCO, SEQRESPONSAVEL"),
            "02.01.001,1,2,,50;02.01.001,2,2,,60;02.01.001,3,1,1,;09.01.001,1,2,,62;09.01.001,2,1,1,;");
}

// The notice at the top of the list, in red.
TEST_P(RuvDMLaudoMedicoSSTDetalhesTeste, AvisoDosResponsaveis) {
  auto& dm = Abrir(kClasseLaudoResponsavel);
  const TnTextoRotulo aviso = TextoStatus(dm, "AvisoResponsavel");
  EXPECT_EQ(aviso.texto,
            "ATENÇÃO! \r\nInformar somente se o responsável for diferente do preenchido na tela:\r\n"
            "\"Configuração do SST - Responsáveis Técnicos\".");
  EXPECT_EQ(aviso.cor, TnCorStatus::Vermelho);
}

// TEST_P cases run only through an instantiation, so the fixture must be named here.
TAVIREL_NOS_DOIS_MOTORES(RuvDMLaudoMedicoSSTDetalhesTeste);

}  // namespace
}  // namespace nRuvDMLaudoMedicoSSTResponsavel_U_test
}  // namespace corvane
