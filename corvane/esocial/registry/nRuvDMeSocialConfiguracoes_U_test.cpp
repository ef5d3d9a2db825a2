// The eSocial company settings: exemptions, domestic-employer access, critical
// processes, employer-charge rules and the 13th-salary relation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "nRuvDMEsocialCfgSite_U.h"
#include "nRuvDMRegraEncargoESocial_U.h"
#include "nRuvDMeSocialRelacEvento13ForaDez_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMeSocialConfiguracoes_U_test {

using namespace fw;
namespace {

TnValor Sh(int v) { return TnValor(static_cast<std::int16_t>(v)); }

class ConfiguracoesESocialTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    chave_ = (std::filesystem::temp_directory_path() /
              ("tavirel_cfgsite_" + std::to_string(::getpid()) + "_" + std::to_string(TipoCon())))
                 .string();
    std::filesystem::remove(chave_);
    ::setenv("TAVIREL_CHAVE_LOCAL", chave_.c_str(), 1);
    fw::teste::TnTesteModulo::SetUp();
    Esvaziar(
        {"ESOCIALCFGSITE", "ESOCIALRELACEVENTO13FORADEZ", "REGRAENCARGOESOCIAL", "ESOCIALISENTAS", "PROCESSOCRITICO"});
    SelecionarDemo();
  }
  void TearDown() override {
    fw::teste::TnTesteModulo::TearDown();
    ::unsetenv("TAVIREL_CHAVE_LOCAL");
    std::filesystem::remove(chave_);
  }
  std::string chave_;
};

TEST_P(ConfiguracoesESocialTeste, AcoesDasDezClasses) {
  using enum TnDireitoClasse;
  const TnFatosEsperados fatos[] = {
      {"TnRuvDMeSocialIsentas", "10 Configurações\\20 eSocial", "eSocial - Isentas", 20, Proprio, kTipoClasseCadastro,
       "CODIGOEMPRESA;DATAINICIAL"},
      {"TnRuvDCeSocialIsentas", "01 Cadastros\\00 Consultas\\02 Cadastros", "eSocial - Isentas", 0, NaoControlado,
       kTipoClasseConsulta},
      {"TnRuvDMEsocialCfgSite", "10 Configurações\\20 eSocial", "Código Acesso Doméstico", 70, Proprio,
       kTipoClasseCadastro, "CODIGOEMPRESA;CPFEMPREGADOR;USACERTIFICADO"},
      {"TnRuvDCEsocialCfgSite", "01 Cadastros\\00 Consultas\\10 Configurações\\102 eSocial",
       "Consulta Código Acesso Doméstico", 35, NaoControlado, kTipoClasseConsulta},
      {"TnRuvDMProcessoCritico", "10 Configurações\\20 eSocial", "Processos Críticos", 25, Proprio, kTipoClasseCadastro,
       "CODIGOPROCESSO"},
      {"TnRuvDCProcessoCritico", "01 Cadastros\\00 Consultas\\10 Configurações\\20 eSocial", "Processos Críticos", 0,
       NaoControlado, kTipoClasseConsulta},
      {"TnRuvDMRegraEncargoESocial", "04 Cálculo", "Regra Encargo eSocial", 10, Proprio, kTipoClasseCadastro,
       "CODIGOIMPOSTO;VARIACAOIMPOSTO;DATAINICIAL;REGRA"},
      {"TnRuvDMeSocialRelacEvento13ForaDez", "04 Cálculo\\150 Décimo Terceiro Integral Mês diferente de 12",
       "Relacionamento Eventos", 10, Proprio, kTipoClasseCadastro, "CODIGOEVENTO13FORADEZ"},
      {"TnRuvDCeSocialRelacEvento13ForaDez",
       "01 Cadastros\\00 Consultas\\08 Utilitários\\105 Saneamento e Adequações ao eSocial\\10 Décimo Terceiro "
       "Integral Mês diferente de 12",
       "Relacionamento Eventos", 10, NaoControlado, kTipoClasseConsulta},
  };
  for (const TnFatosEsperados& f : fatos) ConferirFatos(f);
  // The charge rules' lookup has no menu item of its own.
  EXPECT_EQ(Abrir("TnRuvDCRegraEncargoESocial").PegarTipoObjeto(), kTipoClasseConsulta);
}

// ---------------------------------------------------------------- 13th salary outside December

TEST_P(ConfiguracoesESocialTeste, UmDestinoPorOrigem) {
  for (int evento : {101, 200, 201})
    Semear("EVENTO", {{"CODIGOEVENTO", Sh(evento)}, {"DESCREVENTO", TnValor("Evento " + std::to_string(evento))}});
  auto& dm = Abrir("TnRuvDMeSocialRelacEvento13ForaDez");
  ASSERT_EQ(Erro(dm,
                 [&] {
                   IncluirRegistro(dm, {{"CODIGOEVENTO13FORADEZ", "100"}, {"CODIGOEVENTO13DEZ", "200"}});
                 }),
            "");
  struct Caso {
    const char* origem;
    const char* destino;
    bool inclusao;
    const char* erro;
  };
  const std::string recusa = std::string("CODIGOEVENTO13DEZ: ") + kMsgEventoDestinoJaRelacionado;
  const Caso casos[] = {
      {"101", "200", true, recusa.c_str()},  // 200 already serves 100
      {"100", "200", false, ""},             // saved again unchanged
      {"100", "201", false, ""},             // moved to another destination
      {"101", "200", true, ""},              // 200 is free again
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.origem) + " -> " + c.destino);
    const std::string erro = Erro(dm, [&] {
      if (c.inclusao)
        IncluirRegistro(dm, {{"CODIGOEVENTO13FORADEZ", c.origem}, {"CODIGOEVENTO13DEZ", c.destino}});
      else
        AlterarRegistro(dm, {{"CODIGOEVENTO13FORADEZ", c.origem}}, {{"CODIGOEVENTO13DEZ", c.destino}});
    });
    EXPECT_EQ(erro, c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO13FORADEZ, CODIGOEVENTO13DEZ FROM ESOCIALRELACEVENTO13FORADEZ "
                   "ORDER BY CODIGOEVENTO13FORADEZ"),
            "100,201;101,200;");
}

// ---------------------------------------------------------------- domestic-employer access

TEST_P(ConfiguracoesESocialTeste, CodigoAcessoSoSemCertificado) {
  auto& dm = Abrir("TnRuvDMEsocialCfgSite");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "USACERTIFICADO", "1");
  EXPECT_FALSE(dm.EstadoCampo("CODIGOACESSO").enabled);
  EXPECT_FALSE(ds.FieldByName("CODIGOACESSO").Required);
  DigitarCampo(dm, "USACERTIFICADO", "0");
  EXPECT_TRUE(dm.EstadoCampo("CODIGOACESSO").enabled);
  EXPECT_TRUE(ds.FieldByName("CODIGOACESSO").Required);
  dm.Cancelar();
  struct Caso {
    const char* cpf;
    const char* certificado;
    bool recusado;
  };
  const Caso casos[] = {{"111.444.777-35", "1", false}, {"222.333.444-05", "0", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.certificado);
    const std::string erro = Erro(dm, [&] {
      IncluirRegistro(dm, {{"CPFEMPREGADOR", c.cpf}, {"USACERTIFICADO", c.certificado}, {"SENHA", "s3nha!"}});
    });
    EXPECT_EQ(erro.find("CODIGOACESSO") != std::string::npos, c.recusado) << erro;
  }
  EXPECT_EQ(Linhas("SELECT CPFEMPREGADOR, USACERTIFICADO FROM ESOCIALCFGSITE"), "111.444.777-35,1;");
}

// The CPF button copies a partner of the company: CPF and name.
TEST_P(ConfiguracoesESocialTeste, EmpregadorCopiadoDeUmSocio) {
  Semear("SOCIO", {{"CODIGOEMPRESA", Sh(1)},
                   {"CODIGOSOCIO", TnValor(std::int32_t{9})},
                   {"NOMESOCIO", TnValor("Paula Sócia")},
                   {"TIPOINSCR", Sh(1)},
                   {"INSCRFEDERAL", TnValor("529.982.247-25")}});
  auto& dm = Abrir("TnRuvDMEsocialCfgSite");
  dm.nClientDataSet().Append();
  TnInterlocutorRoteiro& roteiro = Responder({"Paula Sócia - 529.982.247-25"});
  dm.ClicarBotaoCampo("CPFEMPREGADOR");
  EXPECT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CPFEMPREGADOR").ComoString(), "529.982.247-25");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("NOME").ComoString(), "Paula Sócia");
  dm.Cancelar();
}

TEST_P(ConfiguracoesESocialTeste, CredenciaisCifradasEMascaradas) {
  auto& dm = Abrir("TnRuvDMEsocialCfgSite");
  ASSERT_EQ(Erro(dm,
                 [&] {
                   IncluirRegistro(dm, {{"CPFEMPREGADOR", "111.444.777-35"},
                                        {"USACERTIFICADO", "0"},
                                        {"CODIGOACESSO", "123456789012"},
                                        {"SENHA", "s3nha!Portal"},
                                        {"NOME", "Maria"}});
                 }),
            "");
  const std::string guardado = Linhas("SELECT CODIGOACESSO, SENHA FROM ESOCIALCFGSITE");
  EXPECT_EQ(guardado.find("123456789012"), std::string::npos) << guardado;
  EXPECT_EQ(guardado.find("s3nha!Portal"), std::string::npos) << guardado;
  const TnChaveCfgSite chave{1, "111.444.777-35", "0"};
  auto acesso = AcessoPortalDomestico(Contexto().Conexao(), chave);
  ASSERT_TRUE(acesso);
  EXPECT_EQ(acesso->codigoAcesso, "123456789012");
  EXPECT_EQ(acesso->senha, "s3nha!Portal");
  // The screen that saved it, a new one and the lookup show the mask only.
  EXPECT_EQ(dm.nClientDataSet().FieldByName("SENHA").ComoString(), kMascaraCredencialSite);
  for (const char* classe : {"TnRuvDMEsocialCfgSite", "TnRuvDCEsocialCfgSite"}) {
    SCOPED_TRACE(classe);
    TnClientDataSet& ds = Abrir(classe).nClientDataSet();
    ds.Refresh();
    ASSERT_FALSE(ds.IsEmpty());
    EXPECT_EQ(ds.FieldByName("SENHA").ComoString(), kMascaraCredencialSite);
    EXPECT_EQ(ds.FieldByName("CODIGOACESSO").ComoString(), kMascaraCredencialSite);
  }
  // Another field changed: the credentials stay; a new password replaces its own only.
  const TnParesCampo linha = {{"CODIGOEMPRESA", "1"}, {"CPFEMPREGADOR", "111.444.777-35"}, {"USACERTIFICADO", "0"}};
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, linha, {{"NOME", "Maria Souza"}}); }), "");
  EXPECT_EQ(AcessoPortalDomestico(Contexto().Conexao(), chave)->senha, "s3nha!Portal");
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, linha, {{"SENHA", "outra#Senha"}}); }), "");
  acesso = AcessoPortalDomestico(Contexto().Conexao(), chave);
  EXPECT_EQ(acesso->senha, "outra#Senha");
  EXPECT_EQ(acesso->codigoAcesso, "123456789012");
  EXPECT_EQ(Linhas("SELECT NOME FROM ESOCIALCFGSITE"), "Maria Souza;");
}

TEST_P(ConfiguracoesESocialTeste, CredenciaisEmClaroCifradasAoGravarDeNovo) {
  Semear("ESOCIALCFGSITE", {{"CODIGOEMPRESA", Sh(1)},
                            {"CPFEMPREGADOR", TnValor("111.444.777-35")},
                            {"USACERTIFICADO", TnValor("0")},
                            {"CODIGOACESSO", TnValor("998877665544")},
                            {"SENHA", TnValor("antiga123")}});
  const TnChaveCfgSite chave{1, "111.444.777-35", "0"};
  EXPECT_EQ(AcessoPortalDomestico(Contexto().Conexao(), chave)->senha, "antiga123");
  auto& dm = Abrir("TnRuvDMEsocialCfgSite");
  EXPECT_EQ(Erro(dm,
                 [&] {
                   AlterarRegistro(
                       dm, {{"CODIGOEMPRESA", "1"}, {"CPFEMPREGADOR", "111.444.777-35"}, {"USACERTIFICADO", "0"}},
                       {{"NOME", "José"}});
                 }),
            "");
  const std::string guardado = Linhas("SELECT CODIGOACESSO, SENHA FROM ESOCIALCFGSITE");
  EXPECT_EQ(guardado.find("antiga123"), std::string::npos) << guardado;
  EXPECT_EQ(guardado.find("998877665544"), std::string::npos) << guardado;
  const auto acesso = AcessoPortalDomestico(Contexto().Conexao(), chave);
  EXPECT_EQ(acesso->senha, "antiga123");
  EXPECT_EQ(acesso->codigoAcesso, "998877665544");
}

// ---------------------------------------------------------------- employer-charge rules

TEST_P(ConfiguracoesESocialTeste, VariacaoDCTFWebDoDetalheDoImposto) {
  ExecutarSQLDireto("DELETE FROM IMPOSTODETALHE WHERE CODIGOIMPOSTODCTFWEB IN (1082, 1099)");
  Semear("IMPOSTODETALHE", {{"CODIGOIMPOSTO", TnValor(std::int32_t{2100})},
                            {"VARIACAOIMPOSTO", Sh(1)},
                            {"CODIGOIMPOSTODCTFWEB", TnValor(std::int32_t{1082})},
                            {"VARIACAOIMPOSTODCTFWEB", Sh(5)}});
  auto& dm = Abrir("TnRuvDMRegraEncargoESocial");
  struct Caso {
    const char* imposto;
    const char* variacao;
    const char* dctfweb;
  };
  const Caso casos[] = {{"1082", "1", "5"}, {"1082", "2", "0"}, {"1099", "1", "0"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.imposto) + "/" + c.variacao);
    ASSERT_EQ(Erro(dm,
                   [&] {
                     IncluirRegistro(dm, {{"CODIGOGRUPOIMPOSTO", "80"},
                                          {"CODIGOIMPOSTO", c.imposto},
                                          {"VARIACAOIMPOSTO", c.variacao},
                                          {"DATAINICIAL", "01/01/2025"},
                                          {"INDAPURACAO", "1"},
                                          {"TIPOALIQUOTA", "1"},
                                          {"ALIQUOTA", "20,00"}});
                   }),
              "");
    EXPECT_EQ(dm.nClientDataSet().FieldByName("VARIACAOIMPOSTODCTFWEB").ComoString(), c.dctfweb);
  }
  // As the list reads them from the database.
  TnClientDataSet& lista = Abrir("TnRuvDCRegraEncargoESocial").nClientDataSet();
  lista.Refresh();
  std::string lidas;
  for (lista.First(); !lista.Eof(); lista.Next())
    lidas += lista.FieldByName("CODIGOIMPOSTO").ComoString() + "/" + lista.FieldByName("VARIACAOIMPOSTO").ComoString() +
             "=" + lista.FieldByName("VARIACAOIMPOSTODCTFWEB").ComoString() + ";";
  EXPECT_EQ(lidas, "1082/1=5;1082/2=0;1099/1=0;");
  // Each new rule takes the next free number.
  EXPECT_EQ(Linhas("SELECT REGRA FROM REGRAENCARGOESOCIAL ORDER BY CODIGOIMPOSTO, VARIACAOIMPOSTO"), "1;2;3;");
}

TEST_P(ConfiguracoesESocialTeste, AliquotaSoNosTiposQueATem) {
  auto& dm = Abrir("TnRuvDMRegraEncargoESocial");
  dm.nClientDataSet().Append();
  for (int tipo = 1; tipo <= 10; ++tipo) {
    SCOPED_TRACE(tipo);
    DigitarCampo(dm, "TIPOALIQUOTA", std::to_string(tipo));
    EXPECT_EQ(dm.CampoEditavel("ALIQUOTA"), tipo == 1 || tipo == 5 || tipo == 6 || tipo == 9);
  }
  dm.Cancelar();
  // A kind whose rate is not typed saves with none.
  EXPECT_EQ(Erro(dm,
                 [&] {
                   IncluirRegistro(dm, {{"CODIGOGRUPOIMPOSTO", "80"},
                                        {"CODIGOIMPOSTO", "1082"},
                                        {"VARIACAOIMPOSTO", "1"},
                                        {"DATAINICIAL", "01/01/2025"},
                                        {"INDAPURACAO", "1"},
                                        {"TIPOALIQUOTA", "2"}});
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT TIPOALIQUOTA, ALIQUOTA FROM REGRAENCARGOESOCIAL"), "2,0.00;");
}

// ---------------------------------------------------------------- exemptions and critical processes

TEST_P(ConfiguracoesESocialTeste, IsencaoJaEnviadaNaoMuda) {
  ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = 'S-1000'");
  for (const char* inicio : {"2024-01-01", "2025-01-01"})
    Semear("ESOCIALISENTAS",
           {{"CODIGOEMPRESA", Sh(1)}, {"DATAINICIAL", TnValor(*TnData::LerISO(inicio))}, {"SIGLAMIN", TnValor("MEC")}});
  // The company's S-1000 processed for a validity from June 2024 on.
  ExecutarSQLDireto(
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
      "CODIGOUSUARIO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO, DATAINICIOVALIDADE) VALUES (1, 990001, 1, "
      ":DATA, :DATAHORA, 0, 'S-1000', 1, 8, 2, 1, :VALIDADE)",
      {{"DATA", TnValor(*TnData::LerISO("2024-07-01"))},
       {"DATAHORA", TnValor(TnDataHora::Agora())},
       {"VALIDADE", TnValor(*TnData::LerISO("2024-06-01"))}});
  auto& dm = Abrir("TnRuvDMeSocialIsentas");
  struct Caso {
    const char* inicio;
    bool recusada;
  };
  for (const Caso& c : {Caso{"01/01/2024", true}, Caso{"01/01/2025", false}}) {
    SCOPED_TRACE(c.inicio);
    const std::string erro = Erro(dm, [&] {
      AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"DATAINICIAL", c.inicio}}, {{"CERTIFICADO", "C-77"}});
    });
    EXPECT_EQ(erro.find("S-1000") != std::string::npos, c.recusada) << erro;
  }
  EXPECT_EQ(Linhas("SELECT CERTIFICADO FROM ESOCIALISENTAS ORDER BY DATAINICIAL"), ";C-77;");
  // A new certificate is always taken.
  EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, {{"DATAINICIAL", "01/06/2025"}, {"SIGLAMIN", "MS"}}); }), "");
}

TEST_P(ConfiguracoesESocialTeste, ProcessoCriticoGuardaOUsuario) {
  auto& dm = Abrir("TnRuvDMProcessoCritico");
  EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, {{"CODIGOPROCESSO", "1"}, {"TEMPOMAXIMOESPERA", "45"}}); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOPROCESSO, TEMPOMAXIMOESPERA, CODIGOUSUARIO FROM PROCESSOCRITICO"),
            "1,45," + std::to_string(std::max(PegarCodigoUsuario(), 0)) + ";");
  EXPECT_NE(Erro(dm, [&] { IncluirRegistro(dm, {{"CODIGOPROCESSO", "2"}, {"TEMPOMAXIMOESPERA", "45"}}); }), "");
}

TAVIREL_NOS_DOIS_MOTORES(ConfiguracoesESocialTeste);

}  // namespace
}  // namespace nRuvDMeSocialConfiguracoes_U_test
}  // namespace corvane
