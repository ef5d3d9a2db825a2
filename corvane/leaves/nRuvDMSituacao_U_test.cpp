#include "nRuvDMSituacao_U.h"

#include <gtest/gtest.h>

#include "corvane/frame/nSingleton_U.h"
#include "nRuvESocialTabRelacaoSituacaoAfastamento_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nSingletonCursorSituacao_U.h"
#include "platform/payroll/rules/nVersaoEvento_U.h"

namespace corvane {
namespace nRuvDMSituacao_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

// The columns a new situation must be given besides those with defaults.
TnParesCampo NovaSituacao(const char* codigo, const char* tipo, TnParesCampo mais = {}) {
  TnParesCampo pares{{"CODIGOSIT", codigo},  {"DESCRSIT", "Situação de teste"}, {"HORADIAUTIL", "0"},   {"TEMPOSERVICO", "1"},             {"AVOSUP15DIAS13", "0"},
                     {"TEMPORAIS", "1"},     {"DIMINUIREFEICAO", "0"},          {"DIMINUIVALETRANSP", "0"},
                     {"PAGAADTOSAL", "1"},   {"GERAESTABIL", "0"},              {"PRORROGACONTRATOEXP", "0"}};
  // The type is typed only above code 20; below, the default "01" stays.
  if (tipo) pares.insert(pares.begin() + 1, {"TIPOSIT", tipo});
  pares.insert(pares.end(), mais.begin(), mais.end());
  return pares;
}

class RuvDMSituacaoTeste : public fw::teste::TnTesteModulo {
 protected:
  // These cases start from the shipped codes alone: the demo office's own
  // codes (above 20) are left out.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar("DELETE FROM SITUACAO WHERE CODIGOSIT > 20");
  }
  TnRuvDMSituacao& Situacoes() { return Abrir<TnRuvDMSituacao>("TnRuvDMSituacao"); }
};

TEST(DiasAfastamentoPadrao, SegueTipoEMotivo) {
  struct Caso {
    const char* tipo;
    int motivo;
    int dias;
  };
  const Caso casos[] = {
      {"16", 0, 3},    // marriage, CLT art. 473 II
      {"17", 0, 2},    // bereavement, art. 473 I
      {"18", 0, 5},    // paternity, ADCT art. 10 §1
      {"19", 0, 1},    // blood donation, art. 473 IV
      {"14", 17, 120}, // maternity, CF art. 7 XVIII
      {"14", 43, 60},  // its 60-day extension
      {"14", 18, 0},   {"14", 0, 0}, {"16", 15, 0}, {"06", 17, 0}, {"01", 0, 0}, {"", 0, 0},
  };
  for (const Caso& c : casos) EXPECT_EQ(DiasAfastamentoPadrao(c.tipo, c.motivo), c.dias) << c.tipo << "/" << c.motivo;
}

TEST(RelacaoSituacaoAfastamento, UmMotivoPorTipo) {
  const TRuvESocialTabRelacaoSituacaoAfastamento relacao;
  const std::pair<int, int> casos[] = {{2, 15},  {3, 3},   {4, 1},   {5, 29}, {6, 17}, {8, 21}, {9, 16},
                                       {10, 3},  {11, 24}, {14, 17}, {26, 18}, {27, 30}, {30, 7}, {37, 19},
                                       {40, 25}, {43, 28}, {1, 0},   {7, 0},  {12, 0}, {13, 0}, {15, 0},
                                       {16, 0},  {25, 0},  {28, 0},  {45, 0}, {46, 0}, {99, 0}, {29, 0}};
  for (const auto& [tipo, motivo] : casos) EXPECT_EQ(relacao.RetornarAfastamentoSituacao(tipo), motivo) << tipo;
}

TEST_P(RuvDMSituacaoTeste, CodigosDoSistemaEntregues) {
  EXPECT_EQ(Linhas("SELECT COUNT(*), MIN(CODIGOSIT), MAX(CODIGOSIT) FROM SITUACAO"), "20,1,20;");
  EXPECT_EQ(Linhas("SELECT CODIGOSIT, TIPOSIT, AFASTAMENTOESOCIAL, DIASAFASTAMENTO FROM SITUACAO "
                   "WHERE CODIGOSIT IN (1, 2, 3, 4, 7, 8, 14, 15, 16) ORDER BY CODIGOSIT"),
            "1,01,0,0;2,02,15,0;3,03,3,0;4,04,1,0;7,07,0,0;8,16,0,3;14,03,3,0;15,04,1,0;16,15,0,0;");
  // Every delivered row passes the registry's own rules.
  auto& dm = Situacoes();
  auto& ds = dm.nClientDataSet();
  dm.SetImportacao(true);
  for (ds.First(); !ds.Eof(); ds.Next()) {
    SCOPED_TRACE(ds.FieldByName("CODIGOSIT").ComoString());
    ds.Edit();
    EXPECT_EQ(Erro([&] { ds.Post(); }), "");
  }
  dm.Cancelar();
}

// A new code 21 of type "16": the motive from the type and 3 days.
TEST_P(RuvDMSituacaoTeste, TipoEscolhidoDaMotivoEDias) {
  auto& dm = Situacoes();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("TIPOSIT").ComoString(), "01");
  EXPECT_EQ(ds.FieldByName("PERDEFERIAS").ComoInteger(), 1);
  EXPECT_EQ(ds.FieldByName("HORASMENSAL").ComoInteger(), 2);
  EXPECT_EQ(ds.FieldByName("HORASHORISTA").ComoInteger(), 2);
  EXPECT_EQ(ds.FieldByName("CONSIDERAAVO13MEDIA").ComoString(), "1");
  EXPECT_EQ(ds.FieldByName("TEMPOSERVICODIASAVISOPREVIO").ComoString(), "1");
  EXPECT_EQ(ds.FieldByName("CONSIDERADSRAFAST").ComoString(), "0");
  ds.Cancel();

  struct Caso {
    const char* tipo;
    const char* motivoDigitado;  // typed after the type; empty: the proposed one
    int motivo;
    int dias;
  };
  const Caso casos[] = {{"16", "", 0, 3},  {"14", "", 17, 120}, {"14", "43", 43, 60}, {"14", "18", 18, 0},
                        {"03", "", 3, 0},  {"18", "", 0, 5},    {"02", "", 15, 0}};
  int codigo = 21;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo + std::string("/") + c.motivoDigitado);
    TnParesCampo mais{{"TIPOAFASTRAIS", "0"}, {"TIPOAFASTSEFIP", "P1"}, {"TIPORETORNOSEFIP", "Z5"},
                      {"TIPOAFASTHOMOLOGNET", "P1"}, {"TIPORETORNOHOMOLOGNET", "Z6"}};
    if (*c.motivoDigitado) mais.push_back({"AFASTAMENTOESOCIAL", c.motivoDigitado});
    const std::string cod = std::to_string(codigo++);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, NovaSituacao(cod.c_str(), c.tipo, mais)); }), "");
    EXPECT_EQ(ds.FieldByName("AFASTAMENTOESOCIAL").ComoInteger(), c.motivo);
    EXPECT_EQ(ds.FieldByName("DIASAFASTAMENTO").ComoInteger(), c.dias);
  }
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOSIT, AFASTAMENTOESOCIAL, DIASAFASTAMENTO FROM SITUACAO WHERE CODIGOSIT > 20 "
                   "ORDER BY CODIGOSIT"),
            "21,0,3;22,17,120;23,43,60;24,18,0;25,3,0;26,0,5;27,15,0;");
  // The days are never typed.
  ASSERT_TRUE(ds.Locate("CODIGOSIT", {TnValor(21)}));
  EXPECT_FALSE(dm.CampoEditavel("DIASAFASTAMENTO"));
}

// What each field may be typed, by code and type.
TEST_P(RuvDMSituacaoTeste, CamposEditaveisPorCodigoETipo) {
  auto& dm = Situacoes();
  auto& ds = dm.nClientDataSet();
  struct Caso {
    int codigo;  // 0: a new row of code 21
    const char* tipo;
    const char* avo;  // AVOSUP15DIAS13
    bool tipoSit, perdeFerias, dsr, avoMedia, horasMensal;
  };
  const Caso casos[] = {
      {3, nullptr, nullptr, false, true, true, false, true},  // system code: type fixed
      {7, nullptr, nullptr, false, false, false, true, false}, // termination
      {0, "01", "0", true, true, true, true, true},
      {0, "07", "0", true, false, false, true, false},
      {0, "12", "1", true, true, true, false, false},
      {0, "99", "1", true, true, true, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.codigo) + (c.tipo ? c.tipo : ""));
    if (c.codigo) {
      ASSERT_TRUE(ds.Locate("CODIGOSIT", {TnValor(c.codigo)}));
      ds.Edit();
    } else {
      ds.Append();
      DigitarCampo(dm, "CODIGOSIT", "21");
      DigitarCampo(dm, "TIPOSIT", c.tipo);
      DigitarCampo(dm, "AVOSUP15DIAS13", c.avo);
    }
    EXPECT_EQ(dm.CampoEditavel("TIPOSIT"), c.tipoSit);
    EXPECT_EQ(dm.CampoEditavel("PERDEFERIAS"), c.perdeFerias);
    EXPECT_EQ(dm.CampoEditavel("CONSIDERADSRAFAST"), c.dsr);
    EXPECT_EQ(dm.CampoEditavel("CONSIDERAAVO13MEDIA"), c.avoMedia);
    EXPECT_EQ(dm.CampoEditavel("HORASMENSAL"), c.horasMensal);
    EXPECT_FALSE(dm.CampoEditavel("DIASAFASTAMENTO"));
    dm.Cancelar();
  }
}

// RAIS, SEFIP and Homolognet codes asked by type; SEFIP and Homolognet never
// for code 10.
TEST_P(RuvDMSituacaoTeste, CodigosLegaisObrigatoriosPorTipo) {
  auto& dm = Situacoes();
  struct Caso {
    const char* tipo;
    TnParesCampo campos;
    const char* erro;  // the first missing field's, "" when it saves
  };
  const Caso casos[] = {
      {"01", {}, ""},
      {"02", {}, "TIPOAFASTRAIS"},
      {"02", {{"TIPOAFASTRAIS", "0"}}, ""},
      {"12", {}, "TIPOAFASTSEFIP"},
      {"12", {{"TIPOAFASTSEFIP", "N1"}}, "TIPORETORNOSEFIP"},
      {"12", {{"TIPOAFASTSEFIP", "N1"}, {"TIPORETORNOSEFIP", "Z5"}}, ""},
      {"30", {}, "TIPOAFASTHOMOLOGNET"},
      {"30", {{"TIPOAFASTHOMOLOGNET", "X1"}}, "TIPORETORNOHOMOLOGNET"},
      {"30", {{"TIPOAFASTHOMOLOGNET", "X1"}, {"TIPORETORNOHOMOLOGNET", "Z7"}}, ""},
      {"09", {{"TIPOAFASTRAIS", "0"}}, "TIPOAFASTHOMOLOGNET"},
  };
  int codigo = 21;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo + std::to_string(c.campos.size()));
    const std::string cod = std::to_string(codigo++);
    const std::string erro = Erro(dm, [&] { Digitar(dm, NovaSituacao(cod.c_str(), c.tipo, c.campos)); });
    if (*c.erro)
      EXPECT_EQ(erro.substr(0, erro.find(':')), c.erro) << erro;
    else
      EXPECT_EQ(erro, "");
  }
  dm.Cancelar();
  // Code 10 (type "10") is exempt from SEFIP and Homolognet.
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOSIT", {TnValor(10)}));
  ds.Edit();
  EXPECT_TRUE(ds.FieldByName("TIPOAFASTSEFIP").EhNulo());
  EXPECT_EQ(Erro(dm, [&] {
              DigitarCampo(dm, "DESCRSIT", "Licença Médica");
              ds.Post();
            }),
            "");
}

TEST_P(RuvDMSituacaoTeste, CodigosAte20RecusadosNaInclusaoENaExclusao) {
  auto& dm = Situacoes();
  auto& ds = dm.nClientDataSet();
  Esvaziar({"SITUACAO"});
  ds.Refresh();
  for (const char* codigo : {"1", "20"})
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, NovaSituacao(codigo, nullptr)); }),
              std::string("CODIGOSIT: ") + kMsgCodigoSituacaoMaior20);
  // An import brings them back.
  dm.SetImportacao(true);
  Digitar(dm, NovaSituacao("20", nullptr));
  dm.Gravar();
  dm.SetImportacao(false);
  Digitar(dm, NovaSituacao("21", "01"));
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOSIT FROM SITUACAO ORDER BY CODIGOSIT"), "20;21;");
  // Deleting: up to 20 never, in any mode.
  for (bool importacao : {false, true}) {
    dm.SetImportacao(importacao);
    ASSERT_TRUE(ds.Locate("CODIGOSIT", {TnValor(20)}));
    EXPECT_EQ(Erro(dm, [&] { ds.Delete(); }), kMsgExcluirSituacaoAte20);
  }
  dm.SetImportacao(false);
  ASSERT_TRUE(ds.Locate("CODIGOSIT", {TnValor(21)}));
  ds.Delete();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOSIT FROM SITUACAO"), "20;");
}

TEST_P(RuvDMSituacaoTeste, ConsideraAvoMediaSoSimOuNao) {
  auto& dm = Situacoes();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, NovaSituacao("21", "01", {{"CONSIDERAAVO13MEDIA", "2"}})); }),
            "CONSIDERAAVO13MEDIA: Valor lógico inválido!");
}

// Each successful validation moves the pay-item catalogue's version on (the
// situations a pay item disregards are part of it); a refused one not.
TEST_P(RuvDMSituacaoTeste, VersaoDoEventoGravadaAposValidar) {
  const std::int64_t antes = LerVersaoEvento(Conexao());
  auto& dm = Situacoes();
  Erro(dm, [&] { Digitar(dm, NovaSituacao("5", nullptr)); });
  EXPECT_EQ(LerVersaoEvento(Conexao()), antes);
  Digitar(dm, NovaSituacao("21", "01"));
  dm.Gravar();
  EXPECT_GT(LerVersaoEvento(Conexao()), antes);
}

// After one user saves the registry, another user's context reads the new rules.
TEST_P(RuvDMSituacaoTeste, GravacaoRecarregaOCursorDeTodosOsContextos) {
  EXPECT_EQ(PegarTipoSituacao(3), "03");
  EXPECT_EQ(PegarTipoSituacao(21), "");
  TnContextoHost outro(OutraConexao());
  {
    TnEscopoContexto escopo(outro);
    EXPECT_EQ(PegarValorSituacao(1, "DESCRSIT").ComoString(), "Trabalhando");
    EXPECT_TRUE(TemSingletonCursorSituacao());
  }
  auto& dm = Situacoes();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOSIT", {TnValor(1)}));
  ds.Edit();
  DigitarCampo(dm, "DESCRSIT", "Em atividade");
  ds.Post();
  Digitar(dm, NovaSituacao("21", "27"));
  dm.Gravar();
  EXPECT_EQ(PegarTipoSituacao(21), "27");
  {
    TnEscopoContexto escopo(outro);
    EXPECT_FALSE(TemSingletonCursorSituacao());
    EXPECT_EQ(PegarValorSituacao(1, "DESCRSIT").ComoString(), "Em atividade");
    EXPECT_EQ(PegarTipoSituacao(21), "27");
  }
}

TEST_P(RuvDMSituacaoTeste, ConsultaListaOsCodigosPorCodigoEDescricao) {
  auto& dc = Abrir("TnRuvDCSituacao");
  auto& ds = dc.nClientDataSet();
  EXPECT_EQ(dc.PegarTipoObjeto(), 2);
  EXPECT_EQ(ds.FieldCount(), 9);
  EXPECT_EQ(ds.RecordCount(), 20);
  for (const char* oculta : {"TIPOAFASTRAIS", "TIPOAFASTSEFIP", "TIPORETORNOSEFIP", "TIPOAFASTHOMOLOGNET",
                             "TIPORETORNOHOMOLOGNET"})
    EXPECT_FALSE(ds.FieldByName(oculta).Visible) << oculta;
  EXPECT_TRUE(ds.FieldByName("DESCRSIT").Visible);
  ds.First();
  EXPECT_EQ(ds.FieldByName("CODIGOSIT").ComoInteger(), 1);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMSituacaoTeste);

}  // namespace
}  // namespace nRuvDMSituacao_U_test
}  // namespace corvane
