#include "nRuvDMeSocialDados_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bookkeeping/nChavesTransacao_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMeSocialDados_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

// Each event's two classes and the key after company and transaction, as
// the host and the other subsystems know them.
struct CasoTabela {
  const char* evento;
  const char* cadastro;
  const char* consulta;
  const char* chave;
};

const CasoTabela kCasos[] = {
    {"S-1000", "TnRuvDMeSocialDadosS1000", "TnRuvDCeSocialDadosS1000", "CODIGOESTAB"},
    {"S-1005", "TnRuvDMeSocialDadosS1005", "TnRuvDCeSocialDadosS1005", "CODIGOESTAB;CODIGOOUTEMP"},
    {"S-1010", "TnRuvDMeSocialDadosS1010", "TnRuvDCESOCIALDADOSS1010",
     "CODIGOEVENTO;CODIGOSERVICO;IDETABRUBREXTERIOR"},
    {"S-1020", "TnRuvDMeSocialDadosS1020", "TnRuvDCeSocialDadosS1020", "CODIGOLOTACAO"},
    {"S-1030", "TnRuvDMeSocialDadosS1030", "TnRuvDCeSocialDadosS1030", "CODIGOCARGO"},
    {"S-1035", "TnRuvDMeSocialDadosS1035", "TnRuvDCeSocialDadosS1035", "CODIGOCARREIRA"},
    {"S-1040", "TnRuvDMeSocialDadosS1040", "TnRuvDCeSocialDadosS1040", "CODIGOFUNCAO"},
    {"S-1050", "TnRuvDMeSocialDadosS1050", "TnRuvDCeSocialDadosS1050", "CODIGOHORARIO"},
    {"S-1060", "TnRuvDMESOCIALDADOSS1060", "TnRuvDCESOCIALDADOSS1060", "CODIGOAMBIENTETRAB"},
    {"S-1070", "TnRuvDMeSocialDadosS1070", "TnRuvDCeSocialDadosS1070", "CODIGOPROCESSOJUDADM"},
    {"S-1080", "TnRuvDMeSocialDadosS1080", "TnRuvDCeSociaLDadosS1080", "CODIGOOUTEMP"},
    {"S-1200", "TnRuvDMeSocialDadosS1200", "TnRuvDCeSocialDadosS1200", "COMPET;CPFFUNC;INDAPURACAO"},
    {"S-1202", "TnRuvDMeSocialDadosS1202", "TnRuvDCeSocialDadosS1202", "COMPET;CPFFUNC;INDAPURACAO"},
    {"S-1207", "TnruvDMeSocialDadosS1207_U", "TnruvDCeSocialDadosS1207_U", "COMPET;CPFFUNC;INDAPURACAO"},
    {"S-1210", "TnRuvDMeSocialDadosS1210", "TnRuvDCeSocialDadosS1210", "COMPET;CPFFUNC"},
    {"S-1250", "TnRuvDMeSocialDadosS1250", "TnRuvDCeSocialDadosS1250", "COMPET;CODIGOESTAB"},
    {"S-1260", "TnRuvDMeSocialDadosS1260", "TnRuvDCeSocialDadosS1260", "COMPET"},
    {"S-1270", "TnRuvDMeSocialDadosS1270", "TnRuvDCeSocialDadosS1270", "COMPET"},
    {"S-1280", "TnRuvDMeSocialDadosS1280", "TnRuvDCeSocialDadosS1280", "COMPET;INDAPURACAO"},
    {"S-1295", "TnRuvDMeSocialDadosS1295", "TnRuvDCeSocialDadosS1295", "COMPET;INDAPURACAO"},
    {"S-1298", "TnRuvDMeSocialDadosS1298", "TnRuvDCeSocialDadosS1298", "COMPET;INDAPURACAO"},
    {"S-1299", "TnRuvDMeSocialDadosS1299", "TnRuvDCeSocialDadosS1299", "COMPET;INDAPURACAO"},
    {"S-1300", "TnRuvDMeSocialDadosS1300", "TnRuvDCeSocialDadosS1300", "COMPET"},
    {"S-2190", "TnRuvDMeSocialDadosS2190", "TnRuvDCeSocialDadosS2190",
     "CPFFUNC;DATAADM;MATRICULAESOCIAL;CODIGOFUNCCONTR"},
    {"S-2200", "TnRuvDMeSocialDadosS2200", "TnRuvDCeSocialDadosS2200", "CODIGOFUNCCONTR"},
    {"S-2205", "TnRuvDMeSocialDadosS2205", "TnRuvDCeSocialDadosS2205", "CODIGOFUNCCONTR"},
    {"S-2206", "TnRuvDMeSocialDadosS2206", "TnRuvDCeSocialDadosS2206", "CODIGOFUNCCONTR;DATAINICIAL"},
    {"S-2210", "TnRuvDMeSocialDadosS2210", "TnRuvDCeSocialDadosS2210",
     "CODIGOFUNCCONTR;SEQ;DATACAT;NUMEROACIDENTE;TIPOCAT"},
    {"S-2220", "TnRuvDMeSocialDadosS2220", "TnRuvDCeSocialDadosS2220", "CODIGOFUNCCONTR;CODIGOEXAMEMED;DATAEXAME"},
    {"S-2221", "TnRuvDMeSocialDadosS2221", "TnRuvDCeSocialDadosS2221", "CODIGOFUNCCONTR;CODIGOEXAMEMED;DATAEXAME"},
    {"S-2230", "TnRuvDMeSocialDadosS2230", "TnRuvDCeSocialDadosS2230", "CODIGOFUNCCONTR;DATAAFAST;SEQ"},
    {"S-2240", "TnRuvDMeSocialDadosS2240", "TnRuvDCeSocialDadosS2240",
     "CODIGOESTAB;CODIGOFUNCCONTR;CODIGOCARGO;CODIGOAMBIENTETRAB;DATALAUDO;DATAINICIOCONDICAO;CLASSIFORGAN"},
    {"S-2250", "TnRuvDMESOCIALDADOSS2250", "TnRuvDCESOCIALDADOSS2250", "CODIGOFUNCCONTR;SEQ;COMPLEMENTAR"},
    {"S-2260", "TnRuvDMeSocialDadosS2260", "TnRuvDCeSocialDadosS2260", "CODIGOFUNCCONTR;CODIGOCONVOCACAO"},
    {"S-2298", "TnRuvDMeSocialDadosS2298", "TnRuvDCeSociaLDadosS2298", "CODIGOFUNCCONTR"},
    {"S-2300", "TnRuvDMeSocialDadosS2300", "TnRuvDCeSocialDadosS2300", "CODIGOFUNCCONTR"},
    {"S-2306", "TnRuvDMeSocialDadosS2306", "TnRuvDCeSocialDadosS2306", "CODIGOFUNCCONTR"},
    {"S-2500", "TnRuvDMeSocialDadosS2500", "TnRuvDCeSocialDadosS2500", "NRPROCTRAB;CPFTRAB;IDESEQTRAB"},
    {"S-2501", "TnRuvDMeSocialDadosS2501", "TnRuvDCeSocialDadosS2501", "NRPROCTRAB;IDESEQTRAB;DATAPGTO"},
    {"S-3000", "TnRuvDMeSocialDadosS3000", "TnRuvDCeSocialDadosS3000", "CODIGOESOCIALTRANSACAOEXC"},
    {"S-3500", "TnRuvDMeSocialDadosS3500", "TnRuvDCeSocialDadosS3500", "CODIGOESOCIALTRANSACAOEXC"},
};

std::string SemHifen(std::string evento) { return evento.erase(1, 1); }

// The action captions: "Cadastro S-xxxx" / "Consulta S-xxxx" but for these.
std::string CaptionEsperada(const CasoTabela& c, bool cadastro) {
  const std::string e = c.evento;
  if (e == "S-2221") return cadastro ? "Cadastro do Evento S-2221" : "Consulta do Evento S-2221";
  if (e == "S-2200" && !cadastro) return "Consulta Evento S2200";
  if (e == "S-3000" && !cadastro) return "Cadastro Evento S3000";
  return (cadastro ? "Cadastro " : "Consulta ") + e;
}

class ChavesESocialTeste : public fw::teste::TnTesteModulo {
 protected:
  template <class T = TnDMClientDataSet>
  T& Modulo(const char* classe) {
    SelecionarDemo();
    return Abrir<T>(classe);
  }
  // A row of the demo company, typed as a person does.
  static void Inserir(TnDMClientDataSet& dm, TnParesCampo campos) {
    campos.insert(campos.begin(), {"CODIGOEMPRESA", "1"});
    Digitar(dm, campos);
  }
};

class ChavesESocialFatosTeste : public ChavesESocialTeste {};

TEST_P(ChavesESocialFatosTeste, CadaEventoRegistraSeuParComAcaoSemMenuNemDireito) {
  ASSERT_EQ(std::size(kCasos), TabelasChaveESocial().size());
  TnActionList folha, semFolha;
  for (const CasoTabela& c : kCasos) {
    for (const bool cadastro : {true, false}) {
      const char* nome = cadastro ? c.cadastro : c.consulta;
      SCOPED_TRACE(nome);
      const TnMetaClasse* meta = nFindClass(nome);
      ASSERT_NE(meta, nullptr);
      EXPECT_EQ(meta->Nome(), nome);  // the case as the host names it
      meta->GerarPrincAction(folha, {}, {kModuloFolha});
      meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
      const TnAction* a = folha.FindAction(std::string("act") + nome);
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->ClasseDM(), nome);
      EXPECT_EQ(a->Caption(), CaptionEsperada(c, cadastro));
      const bool consultaDoS2200 = !cadastro && std::string(c.evento) == "S-2200";
      EXPECT_EQ(a->Categoria(), consultaDoS2200 ? "01 Cadastros\\00 Consultas\\10 Configurações\\20 eSocial"
                                                : "10 Configurações\\20 eSocial");
      const bool indiceUm = std::string(c.evento) == "S-1000" || (!cadastro && std::string(c.evento) == "S-1207");
      EXPECT_EQ(a->Ordem(), indiceUm ? 1 : 0);
      EXPECT_EQ(a->ImageIndex(), indiceUm ? 1 : -1);
      EXPECT_FALSE(a->CriarMenu());
      EXPECT_EQ(a->ControlaDireito(), cadastro && std::string(c.evento) == "S-2501");
      const bool comoCadastro = cadastro || std::string(c.evento) == "S-1207" || std::string(c.evento) == "S-1298";
      EXPECT_EQ(meta->PegarTipoObjeto(), comoCadastro ? 1 : 2);

      const TnClasseChaveESocial* qual = nullptr;
      const TnTabelaChaveESocial* t = TabelaChaveDaClasse(nome, &qual);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->tabela, "ESOCIALDADOS" + SemHifen(c.evento));
      // The counterpart a form names is found whatever its case.
      if (!qual->formulario.par.empty()) {
        EXPECT_NE(nFindClass(qual->formulario.par), nullptr);
      }
    }
  }
  EXPECT_EQ(semFolha.Count(), 0u);
}

TEST_P(ChavesESocialFatosTeste, OsModulosSeletivosLevamAEmpresaNaAcao) {
  const struct {
    const char* classe;
    const char* selecao;
  } casos[] = {{"TnRuvDMeSocialDadosS2220", "CodigoEmpresa"}, {"TnRuvDCeSocialDadosS2240", "CodigoEmpresa"},
               {"TnRuvDCeSocialDadosS2221", "CODIGOEMPRESA"}, {"TnRuvDMeSocialDadosS1010", ""}};
  TnActionList lista;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    const TnMetaClasse* meta = nFindClass(c.classe);
    ASSERT_NE(meta, nullptr);
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    EXPECT_EQ(meta->PegarVerificaSelecao(), c.selecao);
    EXPECT_EQ(lista.FindAction(std::string("act") + c.classe)->VerificaSelecao(), c.selecao);
  }
}

INSTANTIATE_TEST_SUITE_P(Firebird, ChavesESocialFatosTeste, ::testing::Values(fw::teste::kFirebird),
                         fw::teste::NomeDoMotor);

// Every class opens on the demo company with its table's key; a twin is read only.
TEST_P(ChavesESocialTeste, CadaClasseAbreComAChaveDaSuaTabela) {
  for (const CasoTabela& c : kCasos) {
    for (const char* nome : {c.cadastro, c.consulta}) {
      SCOPED_TRACE(nome);
      TnDMClientDataSet& dm = Modulo(nome);
      EXPECT_EQ(dm.ChavePrimaria(), std::string("CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;") + c.chave);
      EXPECT_EQ(dm.PegarTipoObjeto(), nFindClass(nome)->PegarTipoObjeto());
      EXPECT_EQ(dm.ActionHabilitada(TnDataSetAction::Insert), dm.PegarTipoObjeto() == 1);
    }
  }
}

TEST_P(ChavesESocialTeste, SimNaoDoFechamentoRecusaOutroValorEPropoeNao) {
  Esvaziar({"ESOCIALDADOSS1299"});
  auto& dm = Modulo("TnRuvDMeSocialDadosS1299");
  const TnParesCampo base{{"CODIGOESOCIALTRANSACAO", "7"}, {"COMPET", "03/2025"}, {"INDAPURACAO", "1"},
                          {"TRANSDCTFWEB", "1"}};
  TnParesCampo invalido = base;
  invalido.push_back({"INDEXCAPURS1250", "5"});
  EXPECT_EQ(Erro(dm, [&] { Inserir(dm, invalido); }), "INDEXCAPURS1250: Valor lógico inválido!");
  EXPECT_EQ(Erro(dm, [&] {
              Inserir(dm, base);
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT INDEXCAPURS1250, TRANSDCTFWEB FROM ESOCIALDADOSS1299"), "0,1;");
}

TEST_P(ChavesESocialTeste, SindicalizadoDaAlteracaoContratualPropoeSim) {
  Esvaziar({"ESOCIALDADOSS2206"});
  auto& dm = Modulo("TnRuvDMeSocialDadosS2206");
  EXPECT_EQ(Erro(dm, [&] {
              Inserir(dm, {{"CODIGOESOCIALTRANSACAO", "8"}, {"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/03/2025"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT SINDICALIZADO FROM ESOCIALDADOSS2206"), "1;");
}

// Rows of one transaction that differ only in the last key column are two rows.
TEST_P(ChavesESocialTeste, AUltimaColunaDaChaveDistingueAsLinhas) {
  const struct {
    const char* classe;
    const char* tabela;
    TnParesCampo comuns;
    const char* ultima;
  } casos[] = {
      {"TnRuvDMeSocialDadosS1010", "ESOCIALDADOSS1010",
       {{"CODIGOESOCIALTRANSACAO", "9"}, {"CODIGOEVENTO", "1"}},
       "IDETABRUBREXTERIOR"},
      {"TnRuvDMeSocialDadosS2240", "ESOCIALDADOSS2240",
       {{"CODIGOESOCIALTRANSACAO", "9"}, {"CODIGOESTAB", "1"}, {"CODIGOFUNCCONTR", "1"}, {"CODIGOCARGO", "1"},
        {"CODIGOAMBIENTETRAB", "1"}, {"DATALAUDO", "01/02/2025"}, {"DATAINICIOCONDICAO", "01/03/2025"}},
       "CLASSIFORGAN"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    Esvaziar({c.tabela});
    auto& dm = Modulo(c.classe);
    for (const char* valor : {"A", "B"}) {
      TnParesCampo campos = c.comuns;
      campos.push_back({c.ultima, valor});
      EXPECT_EQ(Erro(dm, [&] {
                  Inserir(dm, campos);
                  dm.Gravar();
                }),
                "");
    }
    EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM ") + c.tabela), "2;");
  }
  // The rubric table's service, absent, is 0.
  EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOSERVICO FROM ESOCIALDADOSS1010"), "0;");
}

// Where the key is fixed a saved row keeps it; elsewhere it may change.
TEST_P(ChavesESocialTeste, AChaveFixaNaoMudaNaLinhaGravada) {
  const struct {
    const char* classe;
    const char* tabela;
    bool fixa;
  } casos[] = {{"TnRuvDMeSocialDadosS2200", "ESOCIALDADOSS2200", true},
               {"TnRuvDMeSocialDadosS2298", "ESOCIALDADOSS2298", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    Esvaziar({c.tabela});
    auto& dm = Modulo(c.classe);
    ASSERT_EQ(Erro(dm, [&] {
                Inserir(dm, {{"CODIGOESOCIALTRANSACAO", "10"}, {"CODIGOFUNCCONTR", "1"}});
                dm.Gravar();
              }),
              "");
    const std::string erro = Erro(dm, [&] {
      dm.nClientDataSet().Edit();
      DigitarCampo(dm, "CODIGOFUNCCONTR", "2");
      dm.Gravar();
    });
    EXPECT_EQ(erro.empty(), !c.fixa) << erro;
    EXPECT_EQ(Linhas(std::string("SELECT CODIGOFUNCCONTR FROM ") + c.tabela), c.fixa ? "1;" : "2;");
  }
}

// A lookup of a registered registry shows its description; one whose
// registry is not here leaves the plain value.
TEST_P(ChavesESocialTeste, OCargoMostraSuaDescricao) {
  const std::string cargo = Linhas("SELECT MIN(CODIGOCARGO) FROM CARGO");
  ASSERT_NE(cargo, ";");
  const std::string descricao = Linhas("SELECT DESCRCARGO FROM CARGO WHERE CODIGOCARGO = " + cargo.substr(0, cargo.size() - 1));
  Esvaziar({"ESOCIALDADOSS1030"});
  auto& dm = Modulo("TnRuvDMeSocialDadosS1030");
  EXPECT_EQ(Erro(dm, [&] { Inserir(dm, {{"CODIGOESOCIALTRANSACAO", "11"}, {"CODIGOCARGO", cargo.substr(0, cargo.size() - 1)}}); }), "");
  const TnValores achado = dm.EdFindValueDataSetLookup("CODIGOCARGO");
  ASSERT_EQ(achado.size(), 1u);
  EXPECT_EQ(achado[0].ComoString() + ";", descricao);
  EXPECT_FALSE(dm.LookupDisponivel("CODIGOAMBIENTETRAB"));
}

// The layer records each event with its key row: found from the transaction
// and from the entity (the table's IX...ENT index).
TEST_P(ChavesESocialTeste, TransacaoGravadaPelaCamadaTemSuaLinhaDeChave) {
  const std::string estab = Linhas("SELECT MIN(CODIGOESTAB) FROM ESTAB WHERE CODIGOEMPRESA = 1");
  const std::string contrato = Linhas("SELECT MIN(CODIGOFUNCCONTR) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1");
  ASSERT_NE(estab, ";");
  ASSERT_NE(contrato, ";");
  const struct {
    const char* evento;
    const char* tabela;
    const char* campo;
    std::string valor;
    const char* linha;  // the key row after company and transaction
  } casos[] = {{"S-1005", "ESOCIALDADOSS1005", "CODIGOESTAB", estab.substr(0, estab.size() - 1), "0"},
               {"S-2200", "ESOCIALDADOSS2200", "CODIGOFUNCCONTR", contrato.substr(0, contrato.size() - 1), ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.evento);
    TnESocialTransacao t(Conexao(), 1);
    t.evento = c.evento;
    t.AdicionarDado(c.campo, std::stoi(c.valor));
    t.Gravar();
    const std::string codigo = std::to_string(t.CodigoESocialTransacao());
    const std::string porTransacao =
        Linhas(std::string("SELECT D.") + c.campo + " FROM " + c.tabela +
               " D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = "
               "D.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 1 AND T.CODIGOESOCIALTRANSACAO = " + codigo);
    EXPECT_EQ(porTransacao, c.valor + ";");
    EXPECT_NE(Linhas(std::string("SELECT D.CODIGOESOCIALTRANSACAO FROM ") + c.tabela + " D WHERE D.CODIGOEMPRESA = 1 AND D." +
                     c.campo + " = " + c.valor)
                  .find(codigo + ";"),
              std::string::npos);
    if (*c.linha) {
      EXPECT_EQ(Linhas(std::string("SELECT CODIGOOUTEMP FROM ") + c.tabela + " WHERE CODIGOESOCIALTRANSACAO = " + codigo),
                std::string(c.linha) + ";");
    }
  }
}

// A contract whose only admission row belongs to a transaction without effect
// has no admission; any other status counts.
TEST_P(ChavesESocialTeste, AdmissaoSoContaForaDosStatusSemEfeito) {
  Esvaziar({"ESOCIALDADOSS2200", "ESOCIALDADOSS2300"});
  const struct {
    int status;
    bool conta;
  } casos[] = {{2, false}, {5, false}, {9, false}, {13, false}, {0, true}, {8, true}, {3, true}};
  int contrato = 900;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.status);
    ++contrato;
    TnESocialTransacao t(Conexao(), 1);
    t.evento = "S-2200";
    t.status = c.status;
    t.AdicionarDado("CODIGOFUNCCONTR", contrato);
    t.Gravar();
    EXPECT_EQ(TemTransacaoAdmissao(Conexao(), 1, contrato), c.conta);
    EXPECT_FALSE(TemTransacaoAdmissao(Conexao(), 2, contrato));  // another company's
  }
}

// The demo company's employer, establishments and job titles were recorded.
TEST_P(ChavesESocialTeste, ADemonstracaoTemTransacoesDasTabelas) {
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALDADOSS1000 WHERE CODIGOEMPRESA = 1"), "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESTAB E WHERE E.CODIGOEMPRESA = 1 AND NOT EXISTS (SELECT 1 FROM "
                   "ESOCIALDADOSS1005 D WHERE D.CODIGOEMPRESA = 1 AND D.CODIGOESTAB = E.CODIGOESTAB)"),
            "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CARGOEMPRESA C WHERE C.CODIGOEMPRESA = 1 AND NOT EXISTS (SELECT 1 FROM "
                   "ESOCIALDADOSS1030 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
                   "T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE D.CODIGOEMPRESA = 1 AND "
                   "D.CODIGOCARGO = C.CODIGOCARGO AND T.EVENTO = 'S-1030' AND T.TIPOAMBIENTE = 2)"),
            "0;");
}

TAVIREL_NOS_DOIS_MOTORES(ChavesESocialTeste);

}  // namespace
}  // namespace nRuvDMeSocialDados_U_test
}  // namespace corvane
