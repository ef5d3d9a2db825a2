#include "nRuvDMCausaDemissao_U.h"

#include <gtest/gtest.h>

#include "nCadastrosGeraisTeste_U.h"
#include "nRuvDMMotivoDemissao_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace corvane {
namespace nRuvDMCausaDemissao_U_test {

using namespace fw;
namespace {

class RuvDMCausaDemissaoTeste : public teste::TnTesteCadastrosGerais {
 protected:
  TnRuvDMCausaDemissao& Causas() { return Abrir<TnRuvDMCausaDemissao>("TnRuvDMCausaDemissao"); }
  static TnParesCampo Causa(const char* motivo, const char* caged = "31", const char* rais = "11",
                            const char* sefip = "I1") {
    return {{"DESCRCAUSA", "Causa"},         {"CODIGOMOTIVODESLIG", motivo},
            {"TIPOAFASTSEFIP", sefip},       {"TIPOAFASTRAIS", rais},
            {"TIPOAFASTCAGED", caged},       {"CAUSAAFASTHOMOLOGNET", "000"},
            {"DATALIMITEPERCADICMULTAFGTS", "31/12/2019"}, {"AVISOPREVIOPROP", "0"},
            {"SEGURODESEMPR", "0"}};
  }
};

// The causes the system ships, as the database was delivered.
TEST_P(RuvDMCausaDemissaoTeste, CausasOficiaisComAMultaDoFGTS) {
  EXPECT_EQ(Linhas("SELECT CODIGOCAUSA, CODIGOMOTIVODESLIG, PERCMULTAFGTS, PERCADICMULTAFGTS, TIPOAFASTSEFIP, "
                   "TIPOAFASTRAIS, TIPOAFASTCAGED, SEGURODESEMPR, ORIGEMDADO FROM CAUSADEMISSAO "
                   "WHERE CODIGOCAUSA IN (1, 2, 7) ORDER BY 1"),
            "1,1,0.00,0.00,H,10,32,0,1;2,2,40.00,10.00,I1,11,31,1,1;7,7,0.00,0.00,J,21,40,0,1;");
  // Just cause pays neither proportional vacations nor the 13th.
  EXPECT_EQ(Linhas("SELECT SALDOSALARIO1, FERIASVENC2, FERIASPROP2, DECTERCSALPROP2 FROM CAUSADEMISSAO "
                   "WHERE CODIGOCAUSA = 1"),
            "1,1,0,0;");
}

TEST_P(RuvDMCausaDemissaoTeste, NovaCausaDigitadaComProximoCodigo) {
  Esvaziar({"CAUSADEMISSAO"});
  Semear("CAUSADEMISSAO", {{"CODIGOCAUSA", 4}, {"DESCRCAUSA", "Antiga"}, {"TIPOAFASTSEFIP", "I1"},
                           {"CAUSAAFASTHOMOLOGNET", "000"}, {"ORIGEMDADO", 1}});
  TnRuvDMCausaDemissao& dm = Causas();
  Digitar(dm, Causa("2"));
  auto& ds = dm.nClientDataSet();
  EXPECT_EQ(ds.FieldByName("CODIGOCAUSA").ComoInteger(), 5);
  EXPECT_EQ(ds.FieldByName("ORIGEMDADO").ComoInteger(), 2);
  EXPECT_FALSE(ds.FieldByName("DATAHORALCTO").EhNulo());
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOCAUSA, ORIGEMDADO, TIPOAFASTRAIS, TIPOCONTRHOMOLOGNET FROM CAUSADEMISSAO ORDER BY 1"),
            "4,1,10,1;5,2,11,1;");
  // Changing a delivered cause makes it the user's.
  ASSERT_TRUE(ds.Locate("CODIGOCAUSA", {TnValor(4)}));
  ds.Edit();
  DigitarCampo(dm, "DESCRCAUSA", "Alterada");
  ds.Post();
  EXPECT_EQ(ds.FieldByName("ORIGEMDADO").ComoInteger(), 2);
}

TEST_P(RuvDMCausaDemissaoTeste, TiposDeAfastamentoNaOrdemCagedRaisSefip) {
  struct Caso {
    const char *caged, *rais, *sefip;
    std::string erro;
  };
  const Caso casos[] = {
      {"99", "11", "ZZ", std::string("TIPOAFASTCAGED: ") + kMsgTipoAfastCaged},  // only the first is told
      {"31", "99", "ZZ", std::string("TIPOAFASTRAIS: ") + kMsgTipoAfastRais},
      {"31", "11", "ZZ", std::string("TIPOAFASTSEFIP: ") + kMsgTipoAfastSefip},
      {"90", "90", "I1", ""},
  };
  TnRuvDMCausaDemissao& dm = Causas();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Causa("2", c.caged, c.rais, c.sefip)); }), c.erro);
  }
}

TEST_P(RuvDMCausaDemissaoTeste, CausaDoSistemaSoPelaImportacaoENuncaExcluida) {
  struct Caso {
    const char* motivo;
    bool doSistema;
  };
  TnRuvDMCausaDemissao& dm = Causas();
  for (const Caso& c : {Caso{"36", true}, Caso{"11", true}, Caso{"99", true}, Caso{"35", false}, Caso{"98", false}}) {
    SCOPED_TRACE(c.motivo);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Causa(c.motivo)); }), c.doSistema ? kMsgCausaDoSistema : "");
  }
  dm.Cancelar();
  dm.SetImportacao(true);
  Digitar(dm, Causa("36"));
  dm.Gravar();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOMOTIVODESLIG", {TnValor(36)}));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); }), kMsgExcluirCausaDoSistema);  // not even by an import
  dm.SetImportacao(false);
  ASSERT_TRUE(ds.Locate("CODIGOMOTIVODESLIG", {TnValor(36)}));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); }), kMsgExcluirCausaDoSistema);
  ASSERT_TRUE(ds.Locate("CODIGOCAUSA", {TnValor(2)}));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); }), "");
}

TEST_P(RuvDMCausaDemissaoTeste, Motivo9999NaoSeAlteraEMotivo1DeAlteracaoNemSeGrava) {
  Esvaziar({"MOTIVODEMISSAO", "MOTIVO"});
  Semear("MOTIVODEMISSAO", {{"CODIGOMOTDEM", 1}, {"DESCRMOTDEM", "Outro emprego"}});
  Semear("MOTIVODEMISSAO", {{"CODIGOMOTDEM", 9999}, {"DESCRMOTDEM", "Fixo"}});
  auto& motivos = Abrir("TnRuvDMMotivoDemissao");
  auto& md = motivos.nClientDataSet();
  for (int codigo : {9999, 1, 9999}) {
    ASSERT_TRUE(md.Locate("CODIGOMOTDEM", {TnValor(codigo)}));
    EXPECT_EQ(motivos.ActionHabilitada(TnDataSetAction::Edit), codigo != kMotivoDemissaoFixo) << codigo;
  }

  Semear("MOTIVO", {{"CODIGOMOTIVO", 1}, {"TIPOALTERACAO", 1}, {"DESCRMOTIVO", "Sistema"}});
  auto& dm = Abrir("TnRuvDMMotivo");
  auto& ds = dm.nClientDataSet();
  ds.Edit();
  DigitarCampo(dm, "DESCRMOTIVO", "Outra");
  EXPECT_EQ(Erro(dm, [&] { ds.Post(); }), kMsgMotivo1);
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); }), kMsgMotivo1);
  Digitar(dm, {{"TIPOALTERACAO", "1"}, {"DESCRMOTIVO", "Promoção"}});
  EXPECT_EQ(ds.FieldByName("CODIGOMOTIVO").ComoInteger(), 2);
  dm.Gravar();
  ASSERT_TRUE(ds.Locate("CODIGOMOTIVO", {TnValor(2)}));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); }), "");
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOMOTIVO, DESCRMOTIVO FROM MOTIVO"), "1,Sistema;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMCausaDemissaoTeste);

}  // namespace
}  // namespace nRuvDMCausaDemissao_U_test
}  // namespace corvane
