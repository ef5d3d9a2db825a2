#include "nRuvDPQualificacaoCadastral_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPQualificacaoCadastral_U_test {

using namespace fw;
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

constexpr int kEmpresa = 77;  // a company of the fixtures alone
constexpr const char* kCpfValido = "529.982.247-25";
constexpr const char* kPisValido = "120.54786.58-8";

TEST(RegrasQualificacaoCadastral, CodigosDeStatusPendentesEPercentual) {
  struct Caso {
    const char* status;
    const char* codigos;
    bool pendentes;
  };
  for (const Caso& c : {Caso{"", "", true}, Caso{"1", "", true}, Caso{"2", "2;3;4", true}, Caso{"3", "2", false},
                        Caso{"4", "1", false}, Caso{"3;4", "2;1", false}}) {
    EXPECT_EQ(PegarCodigosStatus(c.status), c.codigos) << c.status;
    EXPECT_EQ(IncluiPendentes(c.status), c.pendentes) << c.status;
  }
  EXPECT_EQ(PercentualQualificados(0, 0), 0);
  EXPECT_EQ(PercentualQualificados(1, 3), 33.3);
  EXPECT_EQ(PercentualQualificados(2, 3), 66.7);
  EXPECT_EQ(PercentualQualificados(5, 4), 100);  // capped
  EXPECT_EQ(LegendaPercentual(0), "0%");
  EXPECT_EQ(LegendaPercentual(33.3), "33,3%");
  EXPECT_EQ(LegendaPercentual(100), "100%");
  EXPECT_EQ(MontarChaveQualificacao(" Ana ", TnData::DeAnoMesDia(1990, 5, 14), "1", "2"), "Ana|14/05/1990|1|2");
}

class QualificacaoCadastralTelaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    Esvaziar({"ESOCIALQUALIF", "ESOCIALQUALIFTERC"});
    Semear("EMPRESA", {{"CODIGOEMPRESA", Empresa()}, {"NOMEEMPRESA", TnValor("Empresa Qualificação")}});
  }
  static TnValor Empresa(int e = kEmpresa) { return TnValor(static_cast<std::int16_t>(e)); }
  void SemearPessoa(int pessoa, const char* nome, const char* cpf = kCpfValido, const char* pis = kPisValido) {
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", TnValor(std::int32_t{pessoa})},
                          {"NOMEFUNC", TnValor(nome)},
                          {"DATANASC", TnValor(fw::teste::Data("14/05/1990"))},
                          {"CPFFUNC", TnValor(cpf)},
                          {"PISFUNC", TnValor(pis)}});
  }
  // A contract with its location row (unless semLocal), dismissed on demissao.
  void SemearContrato(int pessoa, int contrato, const char* demissao = nullptr, bool semLocal = false) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", Empresa()},
                                     {"CODIGOFUNCCONTR", TnValor(std::int32_t{contrato})},
                                     {"CODIGOFUNCPESSOA", TnValor(std::int32_t{pessoa})}};
    if (demissao) c["DATADEM"] = TnValor(fw::teste::Data(demissao));
    Semear("FUNCCONTRATO", c);
    if (!semLocal)
      Semear("FUNCLOCAL", {{"CODIGOEMPRESA", Empresa()},
                           {"CODIGOFUNCCONTR", TnValor(std::int32_t{contrato})},
                           {"DATATRANSF", TnValor(fw::teste::Data("01/01/2020"))},
                           {"CODIGOESTAB", TnValor(std::int16_t{1})},
                           {"CLASSIFORGAN", TnValor("01")}});
  }
  void SemearResultado(int pessoa, int status, const char* data = "10/03/2025") {
    Semear("ESOCIALQUALIF", {{"CODIGOFUNCPESSOA", TnValor(std::int32_t{pessoa})},
                             {"DATA", TnValor(fw::teste::Data(data))},
                             {"STATUS", TnValor(static_cast<std::int16_t>(status))},
                             {"CODNISINV", TnValor(std::int32_t{0})},
                             {"CODCNISDN", TnValor(std::int32_t{0})},  // a name past 25 characters
                             {"OBS", TnValor("Observação")}});
  }
  TnRuvDPQualificacaoCadastral& Tela(std::vector<std::pair<const char*, const char*>> params) {
    auto& p = Abrir<TnRuvDPQualificacaoCadastral>("TnRuvDPQualificacaoCadastral");
    p.DefinirParametro("pCadastros", "1");
    p.DefinirParametro("pCodigoEmpresa", std::to_string(kEmpresa));
    for (const auto& [alias, valor] : params) p.DefinirParametro(alias, valor);
    EXPECT_TRUE(p.Processar());
    return p;
  }
  static std::multiset<std::string> Listados(const TnRuvDPQualificacaoCadastral& p, const char* grade = kGradeContratos) {
    std::multiset<std::string> s;
    const TnClientDataSet& ds = p.DadosGrade(grade);
    for (int i = 0; i < ds.RecordCount(); ++i)
      s.insert(ds.Valor(i, ds.FieldByName("CodigoPessoa").Indice()).ComoString() + ":" +
               ds.Valor(i, ds.FieldByName("DescrStatus").Indice()).ComoString());
    return s;
  }
  void Fechar() { InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDPQualificacaoCadastral"); }
};

TEST_P(QualificacaoCadastralTelaTeste, StatusEscolhidoDecideOsListados) {
  for (int pessoa : {990001, 990002, 990003, 990004}) SemearPessoa(pessoa, "Pessoa");
  for (int pessoa : {990001, 990002, 990003, 990004}) SemearContrato(pessoa, pessoa);
  SemearResultado(990001, 1);
  SemearResultado(990002, 2);
  SemearResultado(990003, 3);
  SemearResultado(990003, 1, "01/01/2024");  // an older result does not count
  struct Caso {
    const char* status;
    std::multiset<std::string> listados;
  };
  for (const Caso& c :
       {Caso{"4", {"990001:Qualificado"}},
        Caso{"2", {"990002:Rejeitado", "990003:Processando", "990004:Pendente"}},
        Caso{"3;4", {"990001:Qualificado", "990002:Rejeitado"}},
        Caso{"1", {"990001:Qualificado", "990002:Rejeitado", "990003:Processando", "990004:Pendente"}}}) {
    SCOPED_TRACE(c.status);
    auto& p = Tela({{"pStatus", c.status}});
    EXPECT_EQ(Listados(p), c.listados);
    Fechar();
  }
}

TEST_P(QualificacaoCadastralTelaTeste, DemitidosSoQuandoQualificadosEAPartirDaData) {
  SemearPessoa(990011, "Ativo");
  SemearPessoa(990012, "Antigo");
  SemearPessoa(990013, "Recente");
  SemearContrato(990011, 990011);
  SemearContrato(990012, 990012, "10/01/2024");
  SemearContrato(990013, 990013, "10/02/2025");
  struct Caso {
    const char* qualificar;
    const char* aPartir;
    std::multiset<std::string> listados;
  };
  for (const Caso& c : {Caso{"0", "", {"990011:Pendente"}},
                        Caso{"1", "01/01/2025", {"990011:Pendente", "990013:Pendente"}},
                        Caso{"1", "", {"990011:Pendente", "990012:Pendente", "990013:Pendente"}}}) {
    SCOPED_TRACE(std::string(c.qualificar) + " " + c.aPartir);
    auto& p = Tela({{"pQualificarDemitidos", c.qualificar}, {"pDataDemissaoAPartir", c.aPartir}});
    EXPECT_EQ(Listados(p), c.listados);
    Fechar();
  }
}

TEST_P(QualificacaoCadastralTelaTeste, DataDeDemissaoSoComDemitidosQualificados) {
  auto& p = Abrir<TnRuvDPQualificacaoCadastral>("TnRuvDPQualificacaoCadastral");
  p.DefinirParametro("pDataDemissaoAPartir", "01/01/2025");
  EXPECT_TRUE(p.Param("pDataDemissaoAPartir").Enabled());
  p.DefinirParametro("pQualificarDemitidos", "0");
  EXPECT_FALSE(p.Param("pDataDemissaoAPartir").Enabled());
  EXPECT_TRUE(p.Param("pDataDemissaoAPartir").EhNulo());
  p.DefinirParametro("pStatus", "2;3");
  p.DefinirParametro("pStatus", "1;2;3");
  EXPECT_EQ(p.GetControlValues("pStatus"), "1");
  p.DefinirParametro("pStatus", "1;4");
  EXPECT_EQ(p.GetControlValues("pStatus"), "4");
}

TEST_P(QualificacaoCadastralTelaTeste, IntervaloDigitadoSoComCodigosEFaixas) {
  auto& p = Abrir<TnRuvDPQualificacaoCadastral>("TnRuvDPQualificacaoCadastral");
  p.DefinirParametro("pCadastros", "1");
  p.DefinirParametro("pCodigoEmpresa", std::to_string(kEmpresa));
  for (const char* alias : {"pFilial"}) {  // a classification is a quoted text code
    p.DefinirParametro(alias, "1 OR 1=1");
    try {
      p.Processar();
      ADD_FAILURE() << alias << " aceito";
    } catch (const EnParam& e) {
      EXPECT_EQ(e.Alias(), alias);
      EXPECT_NE(std::string(e.what()).find("Intervalo inválido"), std::string::npos) << e.what();
    }
    p.DefinirParametro(alias, "");
  }
  p.DefinirParametro("pFilial", "1-3;5");
  p.DefinirParametro("pOrgranorama", "01..09");
  EXPECT_TRUE(p.Processar());
}

TEST_P(QualificacaoCadastralTelaTeste, PercentualDeQualificadosDaEmpresa) {
  {
    auto& vazia = Tela({});
    ASSERT_EQ(vazia.Indicadores().size(), 1u);
    EXPECT_EQ(vazia.Indicadores()[0].texto, "0%");
    Fechar();
  }
  SemearPessoa(990021, "Qualificada");
  SemearPessoa(990022, "Rejeitada");
  SemearPessoa(990023, "Pendente");
  SemearPessoa(990024, "Sem local");
  SemearContrato(990021, 990021);
  SemearContrato(990022, 990022);
  SemearContrato(990023, 990023);
  SemearContrato(990024, 990024, nullptr, true);
  SemearResultado(990021, 1);
  SemearResultado(990022, 2);
  auto& p = Tela({});
  EXPECT_EQ(p.Indicadores()[0].valor, 33.3);
  EXPECT_EQ(p.Indicadores()[0].texto, "33,3%");
  EXPECT_EQ(Listados(p), (std::multiset<std::string>{"990021:Qualificado", "990022:Rejeitado", "990023:Pendente"}));
}

TEST_P(QualificacaoCadastralTelaTeste, ChecagensLocaisAntesDoFormulario) {
  SemearPessoa(990031, "Dois Contratos");
  SemearContrato(990031, 990031);
  SemearContrato(990031, 990032);
  SemearPessoa(990033, "CPF Errado", "111.111.111-12");
  SemearContrato(990033, 990033);
  SemearPessoa(990034, "PIS Errado", kCpfValido, "120.54786.58-5");
  SemearContrato(990034, 990034);
  SemearPessoa(990035, "Ja Qualificada");
  SemearContrato(990035, 990035);
  SemearResultado(990035, 1);
  SemearPessoa(990036, "Sem marca");
  SemearContrato(990036, 990036);
  auto& p = Tela({});
  const TnClientDataSet& ds = p.DadosGrade(kGradeContratos);
  std::vector<int> marcar;
  for (int i = 0; i < ds.RecordCount(); ++i)
    if (ds.Valor(i, ds.FieldByName("CodigoPessoa").Indice()).ComoInteger() != 990036) marcar.push_back(i);
  p.MarcarLinhas(kGradeContratos, marcar, true);
  auto& roteiro = Responder({"Não"});
  p.ExecutarFerramenta(kFerramentaQualificacaoOnline);
  EXPECT_EQ(roteiro.Perguntas().at(0).texto, kPerguntaQualificarNovamente);
  ASSERT_EQ(p.PessoasQualificadas().size(), 1u);  // the two contracts of one person
  EXPECT_EQ(p.PessoasQualificadas()[0].codigoPessoa, 990031);
  const std::string arvore = roteiro.ArvoresMostradas().back();
  const std::string empresa = std::to_string(kEmpresa) + " Empresa Qualificação - ";
  for (const std::string aviso : {kMsgDadosDuplicados, kMsgCPFInvalidoQualif, kMsgPISInvalidoQualif, kMsgJaQualificado})
    EXPECT_NE(arvore.find(empresa + aviso), std::string::npos) << aviso << "\n" << arvore;
  EXPECT_NE(arvore.find(" Empregado: 990035 - Ja Qualificada"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find(kMsgSemConexao), std::string::npos) << arvore;  // no page driver here
  EXPECT_EQ(Listados(p), (std::multiset<std::string>{"990036:Pendente"}));  // handled rows left the grid
  EXPECT_THAT(p.GradesVisiveis(), ElementsAre(kGradeContratos, kGradeResultados));
  EXPECT_EQ(Listados(p, kGradeResultados), (std::multiset<std::string>{"990031:Pendente"}));
  EXPECT_EQ(p.TabAtiva(), kGradeResultados);
}

TEST_P(QualificacaoCadastralTelaTeste, QualificarNovamenteAceitaOQualificado) {
  SemearPessoa(990041, "Ja Qualificada");
  SemearContrato(990041, 990041);
  SemearResultado(990041, 1);
  auto& p = Tela({});
  p.MarcarLinhas(kGradeContratos, {}, true);
  Responder({"Sim"});
  p.ExecutarFerramenta(kFerramentaQualificacaoOnline);
  ASSERT_EQ(p.PessoasQualificadas().size(), 1u);
  EXPECT_EQ(p.PessoasQualificadas()[0].codigoPessoa, 990041);
}

TEST_P(QualificacaoCadastralTelaTeste, CoresFiltroERegistroDaLinha) {
  SemearPessoa(990051, "Qualificada");
  SemearPessoa(990052, "Demitida");
  SemearContrato(990051, 990051);
  SemearContrato(990052, 990052, "10/02/2025");
  SemearResultado(990051, 1);
  auto& p = Tela({});
  ASSERT_EQ(p.DadosGrade(kGradeContratos).RecordCount(), 2);
  EXPECT_EQ(p.CorCelula(kGradeContratos, 0, "DescrStatus"), "green");
  EXPECT_EQ(p.CorCelula(kGradeContratos, 1, "DescrStatus"), "#A52A2A");
  EXPECT_EQ(p.CorCelula(kGradeContratos, 1, "Nome"), "red");
  EXPECT_EQ(p.CorCelula(kGradeContratos, 0, "Nome"), "");
  p.EscolherFiltroGrade(kFiltroStatus, 3);
  EXPECT_EQ(Listados(p), (std::multiset<std::string>{"990051:Qualificado"}));
  p.EscolherFiltroGrade(kFiltroStatus, 1);
  EXPECT_EQ(Listados(p), (std::multiset<std::string>{"990052:Pendente"}));
  auto registro = p.RegistroDaLinha(kGradeContratos, 0);
  ASSERT_TRUE(registro.has_value());
  EXPECT_EQ(registro->classe, "TnRuvDMFuncPessoa");
  EXPECT_EQ(registro->nome, "Pessoa");
  EXPECT_EQ(registro->Filtro(), "CODIGOFUNCPESSOA = 990052");
  EXPECT_EQ(p.Avisos(), std::vector<std::string>{kAvisoAlteracoesCaixa});
}

TEST_P(QualificacaoCadastralTelaTeste, TerceirosPelosPagamentosDaEmpresa) {
  Esvaziar({"TERCEIROPGTO"});
  auto terceiro = [&](int codigo, const char* nome) {
    Semear("TERCEIRO", {{"CODIGOTERC", TnValor(std::int32_t{codigo})}, {"NOMETERC", TnValor(nome)},
                        {"CPFTERC", TnValor(kCpfValido)}, {"PISTERC", TnValor(kPisValido)},
                        {"DATANASC", TnValor(fw::teste::Data("14/05/1990"))}});
  };
  auto pagamento = [&](int codigo, int estab, const char* data) {
    Semear("TERCEIROPGTO", {{"CODIGOEMPRESA", Empresa()}, {"CODIGOTERC", TnValor(std::int32_t{codigo})},
                            {"COMPET", TnValor(fw::teste::Data(data))}, {"SEQ", TnValor(std::int16_t{1})},
                            {"CODIGOESTAB", TnValor(static_cast<std::int16_t>(estab))},
                            {"CLASSIFORGAN", TnValor("01")}, {"DATAPGTO", TnValor(fw::teste::Data(data))}});
  };
  terceiro(990061, "Terceiro Qualificado");
  terceiro(990062, "Terceiro Antigo");
  pagamento(990061, 1, "10/02/2025");
  pagamento(990061, 2, "10/03/2025");
  pagamento(990062, 1, "10/01/2023");
  Semear("ESOCIALQUALIFTERC", {{"CODIGOTERC", TnValor(std::int32_t{990061})},
                               {"DATA", TnValor(fw::teste::Data("10/03/2025"))},
                               {"STATUS", TnValor(static_cast<std::int16_t>(1))},
                               {"CODCNISDN", TnValor(std::int32_t{0})}});
  struct Caso {
    const char* aPartir;
    const char* filial;
    std::multiset<std::string> listados;
    const char* percentual;
  };
  for (const Caso& c : {Caso{"", "", {"990061:Qualificado", "990062:Pendente"}, "50%"},
                        Caso{"01/01/2025", "", {"990061:Qualificado"}, "100%"},
                        Caso{"", "2", {"990061:Qualificado"}, "50%"}}) {
    SCOPED_TRACE(std::string(c.aPartir) + "/" + c.filial);
    auto& p = Tela({{"pCadastros", "2"}, {"pDataPgtoTerc", c.aPartir}, {"pFilial", c.filial}});
    EXPECT_EQ(Listados(p), c.listados);
    EXPECT_EQ(p.Indicadores()[0].texto, c.percentual);
    auto registro = p.RegistroDaLinha(kGradeContratos, 0);
    if (registro) {  // absent until the class is registered
      EXPECT_EQ(registro->campo, "CODIGOTERC");
    }
    Fechar();
  }
  auto& p = Tela({{"pCadastros", "2"}});
  p.MarcarLinhas(kGradeContratos, {}, true);
  Responder({"Sim"});
  p.ExecutarFerramenta(kFerramentaQualificacaoOnline);
  ASSERT_EQ(p.PessoasQualificadas().size(), 2u);
  EXPECT_EQ(p.PessoasQualificadas()[0].codigoTipoContrato, 2);
  EXPECT_EQ(p.PessoasQualificadas()[0].nome, "Terceiro Qualificado");
}

TEST_P(QualificacaoCadastralTelaTeste, MenuSoComItensOcultos) {
  for (bool ocultos : {false, true}) {
    if (ocultos) ::setenv("TAVIREL_ESOCIAL_OCULTOS", "1", 1);
    TnActionList lista;
    nFindClass("TnRuvDPQualificacaoCadastral")->GerarPrincAction(lista, {}, {kModuloFolha});
    const TnAction* a = lista.FindAction("actTnRuvDPQualificacaoCadastral");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->CriarMenu(), ocultos);
    EXPECT_EQ(a->Caption(), "Qualificação Cadastral");
    EXPECT_EQ(a->Categoria(), "07 Consultas");
  }
  ::unsetenv("TAVIREL_ESOCIAL_OCULTOS");
}

TAVIREL_NOS_DOIS_MOTORES(QualificacaoCadastralTelaTeste);

}  // namespace
}  // namespace nRuvDPQualificacaoCadastral_U_test
}  // namespace corvane
