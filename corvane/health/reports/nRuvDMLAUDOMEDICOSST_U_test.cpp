#include "nRuvDMLAUDOMEDICOSST_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMLAUDOMEDICOSST_U_test {

using namespace fw;
namespace {

// The demo's head office has the report of 01/03/2025: noise (02.01.001)
// with EPI used, its equipment 1, its complement and a responsible, linked
// by the office, and 09.01.001, linked by the storeroom. The demo
// company is on the layout S-1.3 since 01/01/2024.
class RuvDMLAUDOMEDICOSSTTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDMLAUDOMEDICOSST& Tela() { return Abrir<TnRuvDMLAUDOMEDICOSST>(kClasseLaudoMedicoSST); }
  static TnParesCampo Fator(const char* data, const char* codigo, TnParesCampo mais) {
    TnParesCampo campos{{"CODIGOEMPRESA", "1"}, {"DATALAUDO", data}, {"CODIGOESTAB", "1"}, {"CODIGOFATORRISCO", codigo}};
    campos.insert(campos.end(), mais.begin(), mais.end());
    return campos;
  }
  static TnParesCampo ChaveDemo(const char* data, const char* codigo, const char* seq = "1") {
    return {{"CODIGOEMPRESA", "1"}, {"DATALAUDO", data}, {"CODIGOESTAB", "1"}, {"CODIGOFATORRISCO", codigo}, {"SEQ", seq}};
  }
  // The field a failed save names ("" when it saved).
  static std::string CampoDoErro(const std::string& erro) { return erro.substr(0, erro.find(':')); }
};

// 09.01.001 is qualitative, uses neither EPI nor EPC and carries no
// description from 22/04/2024 once the company is on S-1.2.
TEST_P(RuvDMLAUDOMEDICOSSTTeste, AusenciaDeAgenteNocivo) {
  auto& dm = Tela();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  for (const auto& [campo, texto] : Fator("01/03/2025", "09.01.001", {})) DigitarCampo(dm, campo, texto);
  EXPECT_EQ(ds.FieldByName("TIPOAVALIACAO").ComoInteger(), 2);
  for (const char* campo : {"TIPOAVALIACAO", "UTILIZAEPI", "MEDIDAPROTECAOEPC", "DESCRICAOFATORRISCO"})
    EXPECT_FALSE(dm.CampoEditavel(campo)) << campo;
  DigitarCampo(dm, "DATALAUDO", "21/04/2024");
  EXPECT_TRUE(dm.CampoEditavel("DESCRICAOFATORRISCO"));
  EXPECT_EQ(Erro(dm, [&] { GravarRegistro(dm); }), "");
  EXPECT_EQ(Linhas("SELECT TIPOAVALIACAO, UTILIZAEPI, MEDIDAPROTECAOEPC, EPCEFICAZ, EPIEFICAZ, ORIGEMDADO FROM "
                   "LAUDOMEDICOSST WHERE DATALAUDO = '2024-04-21'"),
            "2,0,0,0,0,2;");
  // Before S-1.2 the description stays open.
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = 'S_01_01_00' WHERE CODIGOEMPRESA = 1");
  bookkeeping::eSocialRuv(Contexto()).Recarregar();
  ds.Append();
  for (const auto& [campo, texto] : Fator("01/03/2025", "09.01.001", {})) DigitarCampo(dm, campo, texto);
  EXPECT_TRUE(dm.CampoEditavel("DESCRICAOFATORRISCO"));
  dm.Cancelar();
}

// Type 1 asks intensity, unit and technique, the tolerance limit only for
// 01.18.001 and 02.01.014; type 2 clears them; 05.01.001 asks the process
// on a report within S-1.2 (from 20/01/2024 for the demo company).
TEST_P(RuvDMLAUDOMEDICOSSTTeste, AvaliacaoQuantitativaEProcesso) {
  auto& dm = Tela();
  const auto incluir = [&](const char* data, const char* codigo, TnParesCampo mais) {
    return Erro(dm, [&] { IncluirRegistro(dm, Fator(data, codigo, std::move(mais))); });
  };
  const TnParesCampo medida{{"TIPOAVALIACAO", "1"}, {"INTENSCONCENT", "85"}, {"CODIGODOSEUNIDADE", "4"},
                            {"TECNICAUTIL", "NHO 01"}, {"DESCRICAOFATORRISCO", "Agente"}};
  EXPECT_EQ(CampoDoErro(incluir("01/03/2025", "02.01.001", {{"TIPOAVALIACAO", "1"}})), "INTENSCONCENT");
  EXPECT_EQ(incluir("01/03/2025", "02.01.001", medida), "");
  EXPECT_EQ(CampoDoErro(incluir("01/03/2025", "01.18.001", medida)), "LIMITETOLERANCIA");
  TnParesCampo comLimite = medida;
  comLimite.push_back({"LIMITETOLERANCIA", "90"});
  EXPECT_EQ(incluir("01/03/2025", "01.18.001", comLimite), "");
  EXPECT_EQ(CampoDoErro(incluir("01/03/2025", "05.01.001", {{"TIPOAVALIACAO", "2"}, {"DESCRICAOFATORRISCO", "Agente"}})),
            "NRPROCJUD");
  EXPECT_EQ(incluir("01/01/2024", "05.01.001", {{"TIPOAVALIACAO", "2"}, {"DESCRICAOFATORRISCO", "Agente"}}), "");
  // The description of 01.18.001 is required.
  EXPECT_EQ(CampoDoErro(incluir("02/03/2025", "01.18.001", {{"TIPOAVALIACAO", "2"}})), "DESCRICAOFATORRISCO");
  auto& ds = dm.nClientDataSet();
  ds.Append();
  for (const auto& [campo, texto] : Fator("03/03/2025", "02.01.001", medida)) DigitarCampo(dm, campo, texto);
  DigitarCampo(dm, "TIPOAVALIACAO", "2");
  for (const char* campo : {"INTENSCONCENT", "CODIGODOSEUNIDADE", "TECNICAUTIL"})
    EXPECT_TRUE(ds.FieldByName(campo).EhNulo()) << campo;
  dm.Cancelar();
  // The same code twice in one report: its own SEQ each.
  EXPECT_EQ(Linhas("SELECT SEQ FROM LAUDOMEDICOSST WHERE DATALAUDO = '2025-03-01' AND CODIGOFATORRISCO = '02.01.001' "
                   "ORDER BY SEQ"),
            "1;2;");
}

// EPC not implemented: its efficacy back to "0".
TEST_P(RuvDMLAUDOMEDICOSSTTeste, EficaciaDoEPC) {
  auto& dm = Tela();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  for (const auto& [campo, texto] : Fator("01/03/2025", "02.01.001", {{"MEDIDAPROTECAOEPC", "2"}, {"EPCEFICAZ", "1"}}))
    DigitarCampo(dm, campo, texto);
  EXPECT_EQ(ds.FieldByName("EPCEFICAZ").ComoString(), "1");
  DigitarCampo(dm, "MEDIDAPROTECAOEPC", "1");
  EXPECT_EQ(ds.FieldByName("EPCEFICAZ").ComoString(), "0");
  dm.Cancelar();
}

// A factor whose end has passed is refused; one ending today is accepted.
TEST_P(RuvDMLAUDOMEDICOSSTTeste, FatorDescontinuado) {
  const TnData hoje = TnData::Hoje();
  Semear("FATORRISCO", {{"CODIGOFATORRISCO", TnValor("01.01.001")}, {"DATAINICIAL", TnValor(fw::teste::Data("01/01/2020"))},
                        {"DESCRFATORRISCO", TnValor("Arsênio")}, {"DATAFINAL", TnValor(hoje.SomarDias(-1))}});
  Semear("FATORRISCO", {{"CODIGOFATORRISCO", TnValor("01.02.001")}, {"DATAINICIAL", TnValor(fw::teste::Data("01/01/2020"))},
                        {"DESCRFATORRISCO", TnValor("Asbestos")}, {"DATAFINAL", TnValor(hoje)}});
  auto& dm = Tela();
  const auto incluir = [&](const char* codigo) {
    return Erro(dm, [&] {
      IncluirRegistro(dm, Fator("01/03/2025", codigo, {{"TIPOAVALIACAO", "2"}, {"DESCRICAOFATORRISCO", "Agente"}}));
    });
  };
  EXPECT_EQ(incluir("01.01.001"), std::string("CODIGOFATORRISCO: ") + kMsgFatorRiscoDescontinuado);
  EXPECT_EQ(incluir("01.02.001"), "");
}

// A saved row that uses EPI gets the complement, six "Sim", once.
TEST_P(RuvDMLAUDOMEDICOSSTTeste, ComplementoPadraoUmaVez) {
  auto& dm = Tela();
  EXPECT_EQ(Erro(dm, [&] {
              IncluirRegistro(dm, Fator("01/03/2025", "09.01.001", {}));
            }),
            "");
  const char* complemento = "SELECT SEQ, EPIINVIABTEC, OBSCONDICOES, OBSUSOININTEREPI, PRAZOVALIDADE, PERIODICIDADETROCA, "
                            "HIGIENIZACAO FROM LAUDOMEDICOSSTEPICOMPL WHERE DATALAUDO = '2025-03-01' AND "
                            "CODIGOFATORRISCO = '02.01.014'";
  EXPECT_EQ(Erro(dm, [&] {
              IncluirRegistro(dm, Fator("01/03/2025", "02.01.014", {{"TIPOAVALIACAO", "2"}, {"UTILIZAEPI", "2"},
                                                                   {"EPIEFICAZ", "1"}}));
            }),
            "");
  EXPECT_EQ(Linhas(complemento), "1,1,1,1,1,1,1;");
  ExecutarSQLDireto("UPDATE LAUDOMEDICOSSTEPICOMPL SET HIGIENIZACAO = '0' WHERE CODIGOFATORRISCO = '02.01.014'");
  EXPECT_EQ(Erro(dm, [&] {
              AlterarRegistro(dm, ChaveDemo("01/03/2025", "02.01.014"), {{"OBSREGAMB", "Medição anual"}});
            }),
            "");
  EXPECT_EQ(Linhas(complemento), "1,1,1,1,1,1,0;");
  // Without EPI no complement.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LAUDOMEDICOSSTEPICOMPL WHERE CODIGOFATORRISCO = '09.01.001'"), "0;");
}

// Withdrawing EPI use asks: "Não" keeps the details and saves, "Sim" removes
// them with the save.
TEST_P(RuvDMLAUDOMEDICOSSTTeste, RetirarUsoDeEPIPergunta) {
  auto& dm = Tela();
  const auto contar = [&] {
    return Linhas("SELECT COUNT(*) FROM LAUDOMEDICOSSTEPI") + Linhas("SELECT COUNT(*) FROM LAUDOMEDICOSSTEPICOMPL");
  };
  auto& roteiro = Responder({"Não", "Sim"});
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, ChaveDemo("01/03/2025", "02.01.001"), {{"UTILIZAEPI", "1"}}); }), "");
  EXPECT_EQ(contar(), "1;1;");
  EXPECT_EQ(Linhas("SELECT UTILIZAEPI, EPIEFICAZ FROM LAUDOMEDICOSST WHERE CODIGOFATORRISCO = '02.01.001'"), "1,0;");
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, ChaveDemo("01/03/2025", "02.01.001"), {{"UTILIZAEPI", "0"}}); }), "");
  EXPECT_EQ(contar(), "0;0;");
  ASSERT_EQ(roteiro.Perguntas().size(), 2u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaRemoverDetalhesEpi);
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
}

// A "Sim" whose save then fails keeps the details: they go in the save's
// transaction, after the row is written.
TEST_P(RuvDMLAUDOMEDICOSSTTeste, RemocaoDesfeitaComASalva) {
  ExecutarSQLDireto("ALTER TABLE LAUDOMEDICOSST ADD CONSTRAINT CKTESTELAUDOOBS CHECK (OBSREGAMB IS NULL OR OBSREGAMB <> 'x')");
  auto& dm = Tela();
  Responder({"Sim"});
  EXPECT_NE(Erro(dm, [&] {
              AlterarRegistro(dm, ChaveDemo("01/03/2025", "02.01.001"), {{"UTILIZAEPI", "1"}, {"OBSREGAMB", "x"}});
            }),
            "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LAUDOMEDICOSSTEPI"), "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LAUDOMEDICOSSTEPICOMPL"), "1;");
}

// An edited key that meets another row of the report is refused.
TEST_P(RuvDMLAUDOMEDICOSSTTeste, ChaveAlteradaRepetida) {
  auto& dm = Tela();
  EXPECT_EQ(Erro(dm, [&] {
              AlterarRegistro(dm, ChaveDemo("01/03/2025", "09.01.001"), {{"DATALAUDO", "01/03/2025"},
                                                                       {"CODIGOFATORRISCO", "02.01.001"},
                                                                       {"TIPOAVALIACAO", "2"},
                                                                       {"DESCRICAOFATORRISCO", "Ruído"}});
            }),
            kMsgChaveLaudoRepetida);
  EXPECT_EQ(Erro(dm, [&] {
              AlterarRegistro(dm, ChaveDemo("01/03/2025", "09.01.001"), {{"DATALAUDO", "01/07/2025"}});
            }),
            "");
  EXPECT_EQ(Linhas("SELECT DATALAUDO FROM LAUDOMEDICOSST WHERE CODIGOFATORRISCO = '09.01.001' ORDER BY DATALAUDO"),
            "01/07/2025;");
}

// A factor an environment of the establishment links stays; another goes.
TEST_P(RuvDMLAUDOMEDICOSSTTeste, ExclusaoComVinculoAoAmbiente) {
  auto& dm = Tela();
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, ChaveDemo("01/03/2025", "02.01.001")); }), kMsgFatorComVinculoLaudo);
  EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, Fator("01/03/2025", "02.01.014", {{"TIPOAVALIACAO", "2"}})); }), "");
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, ChaveDemo("01/03/2025", "02.01.014")); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LAUDOMEDICOSST WHERE CODIGOFATORRISCO = '02.01.014'"), "0;");
}

// The equipment pages show only while EPI is used.
TEST_P(RuvDMLAUDOMEDICOSSTTeste, PaginasDeEPI) {
  auto& dm = Tela();
  ASSERT_EQ(dm.InfoDetalhes().size(), 3u);
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(LocalizarPorChave(ds, ChaveDemo("01/03/2025", "02.01.001")));
  for (const auto& info : dm.InfoDetalhes()) EXPECT_TRUE(dm.DetalheVisivel(info)) << info.classe;
  ASSERT_TRUE(LocalizarPorChave(ds, ChaveDemo("01/03/2025", "09.01.001")));
  EXPECT_FALSE(dm.DetalheVisivel(dm.InfoDetalhes()[0]));
  EXPECT_FALSE(dm.DetalheVisivel(dm.InfoDetalhes()[1]));
  EXPECT_TRUE(dm.DetalheVisivel(dm.InfoDetalhes()[2]));
  TnDMClientDataSet& epi = dm.CriarDetalhe(dm.InfoDetalhes()[0]);
  EXPECT_EQ(epi.NomeClasse(), "TnRuvDMLAUDOMEDICOSSTEPI");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMLAUDOMEDICOSSTTeste);

}  // namespace
}  // namespace nRuvDMLAUDOMEDICOSST_U_test
}  // namespace corvane
