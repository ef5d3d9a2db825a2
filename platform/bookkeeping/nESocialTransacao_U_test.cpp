#include "nESocialTransacao_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nRegistroDeclaracoes_U.h"
#include "nESocialCfg_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {
namespace nESocialTransacao_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TEST(EmpresaNaLista, FormasDaLista) {
  struct Caso {
    const char* lista;
    int empresa;
    bool esta;
  };
  const Caso casos[] = {{"1", 1, true},    {"1", 2, false},   {"1;3", 3, true}, {"1;3", 2, false},
                        {"2..5", 5, true}, {"2..5", 6, false}, {"1..", 900, true}, {"..4", 4, true},
                        {"..4", 5, false}, {" 7 ; 9 ", 9, true}};
  for (const auto& c : casos) EXPECT_EQ(EmpresaNaLista(c.lista, c.empresa), c.esta) << c.lista << " " << c.empresa;
  EXPECT_THROW(EmpresaNaLista("a..b", 1), std::invalid_argument);
}

class ESocialTransacaoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALCFG", "ESOCIALTRANSACAO", "ESOCIALDADOS", "ESOCIALXML", "ESOCIALTRANSACAORETORNO", "ORDEMHISTORICO",
                  "ORDEMHISTORICOPREDADOS"});
    Conexao().Executar(
        SQLCriarSequence(*TnDicionario::Instancia()->Sequence("GEN_CODIGOESOCIALTRANSACAO"), TipoCon()));
    Configurar(1, kAmbienteProducaoRestrita);
    Configurar(2, kAmbienteProducao);
  }
  void Configurar(int empresa, int ambiente) {
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, GEROUINICIAIS, BLOQUEIOESOCIAL, "
        "VERSAOLEIAUTEESOCIAL) VALUES (:E, :D, :A, '1', 2, '12')",
        {{"E", empresa}, {"D", TnData::DeAnoMesDia(2020, 1, 1)}, {"A", ambiente}});
  }
  std::int64_t Gravar(int empresa, const char* tabela, std::vector<TnCampoOperacao> campos, int operacao = 1,
                      int tipoEnvio = 0) {
    TnPedidoOperacao p;
    p.codigoEmpresa = empresa;
    p.tabela = tabela;
    p.operacao = operacao;
    p.campos = std::move(campos);
    p.tipoEnvio = tipoEnvio;
    return GravarOperacao(eSocialRuv(Contexto()), p);
  }
  std::string Coluna(const char* coluna, std::int64_t codigo) {
    return PegarValorCampo("ESOCIALTRANSACAO", coluna, "CODIGOESOCIALTRANSACAO = :C", {{"C", codigo}}).ComoString();
  }
};

TEST_P(ESocialTransacaoTeste, CodigosDe64BitsDoGerador) {
  if (TipoCon() == fw::teste::kFirebird)
    Conexao().Executar("SET GENERATOR GEN_CODIGOESOCIALTRANSACAO TO 5000000000");
  else
    Conexao().Executar("SELECT setval('gen_codigoesocialtransacao', 5000000000)");
  TnESocialTransacao a(Conexao(), 1), b(Conexao(), 2);
  EXPECT_EQ(a.CodigoESocialTransacao(), 5000000001LL);
  EXPECT_EQ(b.CodigoESocialTransacao(), 5000000002LL);
  a.evento = "S-1000";
  a.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO"), "1,5000000001;");
}

TEST_P(ESocialTransacaoTeste, FormasDeGravarOperacao) {
  TnESocial& esocial = eSocialRuv(Contexto());
  // By key names and values: an EFD-Reinf periodic event of its pseudo-table.
  const auto r2010 = GravarOperacao(esocial, "AGENDAR2010", {"CODIGOEMPRESA", "CODIGOOUTEMP", "COMPETENCIA", "CODIGOESTAB"},
                                    TnValores{TnValor(2), TnValor(15), TnValor(TnData::DeAnoMesDia(2024, 3, 1)), TnValor(1)},
                                    kOperacaoInclusao, kTipoEnvioSobDemanda);
  EXPECT_EQ(Coluna("CODIGOEMPRESA", r2010), "2");
  EXPECT_EQ(Coluna("EVENTO", r2010), "R-2010");
  EXPECT_EQ(Coluna("ESCRITURACAO", r2010), "2");
  EXPECT_EQ(Coluna("STATUS", r2010), std::to_string(kStatusSobDemanda));
  EXPECT_EQ(Coluna("TIPOAMBIENTE", r2010), "1");
  EXPECT_TRUE(PegarValorCampo("ESOCIALTRANSACAO", "VERSAOLEIAUTEESOCIAL", "CODIGOESOCIALTRANSACAO = :C",
                              {{"C", r2010}}).EhNulo());
  EXPECT_EQ(Linhas("SELECT CAMPO, VALOR FROM ESOCIALDADOS WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(r2010) +
                   " ORDER BY CAMPO"),
            "CODIGOESTAB,1;CODIGOOUTEMP,15;COMPETENCIA,01/03/2024;");

  // The record where a dataset stands, with its event named.
  auto estab = ExecutarSQL("SELECT CODIGOEMPRESA, 3 AS CODIGOESTAB FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1");
  const auto r1000 = GravarOperacao(esocial, 1, "ESTAB", "R-1000", "EVENTOS_INICIAIS", *estab, kOperacaoIniciais);
  EXPECT_EQ(Coluna("EVENTO", r1000), "R-1000");
  EXPECT_EQ(Coluna("OPERACAO", r1000), "5");
  EXPECT_EQ(Coluna("ORIGEMTRANSACAO", r1000), "EVENTOS_INICIAIS");

  // By company and registry table: the table's event; the test-base reset
  // goes with the employer's.
  const auto s1005 = GravarOperacaoPorEmpresa(esocial, 1, "ESTAB", "Cadastro", *estab, kOperacaoAlteracao);
  EXPECT_EQ(Coluna("EVENTO", s1005), "S-1005");
  EXPECT_EQ(Coluna("VERSAOLEIAUTEESOCIAL", s1005), "12");
  EXPECT_EQ(Coluna("STATUS", s1005), "0");
  const auto zerar = GravarOperacaoPorEmpresa(esocial, 1, "ESTAB", "Zerar", *estab, kOperacaoZerarBaseTestes);
  EXPECT_EQ(Coluna("EVENTO", zerar), "S-1000");

  // A table without an event names it; nothing is recorded.
  try {
    Gravar(1, "TABELAQUALQUER", {{"X", 1}});
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("TABELAQUALQUER"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), "4;");
}

// The company's initial-load S-1000 or R-1000 sets its bookkeeping's flag on
// all its configuration rows (read again by the layer); any other operation
// or event sets none.
TEST_P(ESocialTransacaoTeste, CargaInicialMarcaAEscrituracao) {
  struct Caso {
    int operacao;
    const char* evento;
    const char* flags;  // GEROUINICIAIS, GEROUINICIAISREINF after it
  };
  const Caso casos[] = {
      {kOperacaoIniciais, "S-1000", "1,0;1,0;"},
      {kOperacaoIniciais, "R-1000", "0,1;0,1;"},
      {kOperacaoInclusao, "S-1000", "0,0;0,0;"},
      {kOperacaoIniciais, "S-1005", "0,0;0,0;"},
  };
  TnESocial& esocial = eSocialRuv(Contexto());
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.operacao) + " " + c.evento);
    ExecutarSQLDireto("DELETE FROM ESOCIALCFG WHERE CODIGOEMPRESA = 3");
    for (int ano : {2020, 2023})
      ExecutarSQLDireto(
          "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, GEROUINICIAIS, GEROUINICIAISREINF, "
          "BLOQUEIOESOCIAL, VERSAOLEIAUTEESOCIAL) VALUES (3, :D, 2, '0', '0', 1, '12')",
          {{"D", TnData::DeAnoMesDia(ano, 1, 1)}});
    esocial.AtualizarEmpresas(kAmbienteTodos, 3, 3);
    EXPECT_FALSE(esocial.PegarCFGEmpresa(3).GetGerouIniciais(1));
    auto dados = ExecutarSQL("SELECT CODIGOEMPRESA FROM ESOCIALCFG WHERE CODIGOEMPRESA = 3", {}, 1);
    GravarOperacao(esocial, 3, "ESOCIALCFG", c.evento, "EVENTOS_INICIAIS", *dados, c.operacao);
    EXPECT_EQ(Linhas("SELECT GEROUINICIAIS, GEROUINICIAISREINF FROM ESOCIALCFG WHERE CODIGOEMPRESA = 3 ORDER BY "
                     "DATAINICIAL"),
              c.flags);
    EXPECT_EQ(esocial.PegarCFGEmpresa(3).GetGerouIniciais(1), c.flags[0] == '1');
    EXPECT_EQ(esocial.PegarCFGEmpresa(3).GetGerouIniciais(2), c.flags[2] == '1');
  }
}

TEST_P(ESocialTransacaoTeste, DentroDaTransacaoDoChamador) {
  Conexao().StartTransaction(1);
  Gravar(1, "ESTAB", {{"CODIGOESTAB", 1}});
  EXPECT_TRUE(Conexao().InTransaction(1)) << "a transação do chamador segue aberta";
  Conexao().RollBack(1);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALDADOS"), "0;");
}

TEST_P(ESocialTransacaoTeste, ReagendarVoltaAFilaSemLoteNemXML) {
  TnESocial& esocial = eSocialRuv(Contexto());
  const auto lote = Gravar(1, "ESTAB", {{"CODIGOESTAB", 1}});
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET EVENTO = 'ENVIOLOTEEVENTOS', OPERACAO = 6, STATUS = 3");
  const auto evento = Gravar(1, "ESTAB", {{"CODIGOESTAB", 1}});
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 3, CODIGOESOCIALTRANSACAOLOTE = :L, PROTOCOLO = 'P1' "
                    "WHERE CODIGOESOCIALTRANSACAO = :C",
                    {{"L", lote}, {"C", evento}});
  ExecutarSQLDireto("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML) VALUES (1, :C, '<x/>')",
                    {{"C", evento}});

  // A status that is no longer the row's, a wrong event, a processed row: refused.
  EXPECT_FALSE(ReagendarTransacao(esocial, 1, evento, kStatusPendenteCadastros, "S-1005"));
  EXPECT_FALSE(ReagendarTransacao(esocial, 1, evento, kStatusRejeitada, "S-1000"));
  EXPECT_FALSE(ReagendarTransacao(esocial, 1, evento, kStatusProcessado, "S-1005"));
  EXPECT_EQ(Coluna("STATUS", evento), "3");

  std::int64_t novo = 0;
  EXPECT_TRUE(ReagendarTransacao(esocial, 1, evento, kStatusRejeitada, "S-1005", &novo));
  EXPECT_EQ(novo, evento);
  EXPECT_EQ(Coluna("STATUS", evento), "0");
  EXPECT_EQ(Coluna("CODIGOESOCIALTRANSACAOLOTE", evento), "");
  EXPECT_EQ(Coluna("PROTOCOLO", evento), "");
  EXPECT_EQ(Linhas("SELECT XML FROM ESOCIALXML"), ";");

  // A lot takes its events back with it.
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 7, CODIGOESOCIALTRANSACAOLOTE = :L WHERE "
                    "CODIGOESOCIALTRANSACAO = :C",
                    {{"L", lote}, {"C", evento}});
  EXPECT_TRUE(ReagendarTransacao(esocial, 1, lote, kStatusRejeitada, "ENVIOLOTEEVENTOS"));
  EXPECT_EQ(Linhas("SELECT STATUS, CODIGOESOCIALTRANSACAOLOTE FROM ESOCIALTRANSACAO ORDER BY 1"), "0,;0,;");
}

TEST_P(ESocialTransacaoTeste, ReiniciarApagaSoOAmbienteRestrito) {
  TnESocial& esocial = eSocialRuv(Contexto());
  Gravar(1, "ESTAB", {{"CODIGOESTAB", 1}});                   // eSocial, restricted
  Gravar(1, "AGENDAR2040", {{"CODIGOESTAB", 1}, {"COMPETENCIA", TnData::DeAnoMesDia(2024, 1, 1)}});  // Reinf
  Gravar(2, "ESTAB", {{"CODIGOESTAB", 1}});                   // eSocial, production
  EXPECT_TRUE(esocial.PegarCFGEmpresa(1).GetGerouIniciais());
  const char* producao =
      "SELECT GEROUINICIAIS, BLOQUEIOESOCIAL FROM ESOCIALCFG WHERE CODIGOEMPRESA = 2 OR TIPOAMBIENTE = 1 ORDER BY 1, 2";
  const std::string antes = Linhas(producao);

  const TnReinicioESocial feito = ReiniciarESocial(esocial, "1..", true);
  EXPECT_EQ(feito.empresas, std::vector<int>{1});
  EXPECT_TRUE(feito.transacoesExcluidas);
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, EVENTO FROM ESOCIALTRANSACAO ORDER BY 1, 2"), "1,R-2040;2,S-1005;");
  EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOEMPRESA FROM ESOCIALDADOS ORDER BY 1"), "1;2;");
  EXPECT_EQ(Linhas("SELECT GEROUINICIAIS, BLOQUEIOESOCIAL FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1 AND "
                   "TIPOAMBIENTE = 2"),
            "0,1;");
  EXPECT_EQ(Linhas(producao), antes) << "a configuração de produção fica como estava";
  EXPECT_FALSE(esocial.PegarCFGEmpresa(1).GetGerouIniciais()) << "configuração relida";

  ReiniciarAmbienteReinf(esocial, "1");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, EVENTO FROM ESOCIALTRANSACAO"), "2,S-1005;");
  EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOEMPRESA FROM ESOCIALDADOS"), "2;");
}

TEST_P(ESocialTransacaoTeste, RetificarSoProcessadaComAMesmaChave) {
  TnESocial& esocial = eSocialRuv(Contexto());
  const auto original = Gravar(1, "ESTAB", {{"CODIGOESTAB", 4}});
  try {
    RetificarTransacao(esocial, 1, original, "S-1005");
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "Transação não está com a situação \"Processada\" ou \"Processada com Advertência\".");
  }
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 8");
  const auto retif = RetificarTransacao(esocial, 1, original, "S-1005", 11);
  EXPECT_EQ(Coluna("OPERACAO", retif), "4");
  EXPECT_EQ(Coluna("STATUS", retif), "0");
  EXPECT_EQ(Coluna("VERSAOLEIAUTEESOCIAL", retif), "11");
  EXPECT_EQ(Coluna("CODIGOESOCIALTRANSACAORETIF", retif), std::to_string(original));
  EXPECT_EQ(Linhas("SELECT TABELA, CAMPO, VALOR FROM ESOCIALDADOS WHERE CODIGOESOCIALTRANSACAO = " +
                   std::to_string(retif)),
            "ESTAB,CODIGOESTAB,4;");
  AlterarStatusEventoParaExcluido(esocial, 1, original);
  EXPECT_EQ(Coluna("STATUS", original), "9");
}

// The admission's and the contract change's key tables, declared for this
// test alone (the registry's declarations are not part of this program).
constexpr std::string_view kTabelasChaveContrato =
    "TABLE ESOCIALDADOSS2200\n  CODIGOEMPRESA SMALLINT NOT NULL\n  CODIGOESOCIALTRANSACAO BIGINT NOT NULL\n"
    "  CODIGOFUNCCONTR INTEGER NOT NULL\n  KEY CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR\n\n"
    "TABLE ESOCIALDADOSS2206\n  CODIGOEMPRESA SMALLINT NOT NULL\n  CODIGOESOCIALTRANSACAO BIGINT NOT NULL\n"
    "  CODIGOFUNCCONTR INTEGER NOT NULL\n  DATAINICIAL DATE NOT NULL\n"
    "  KEY CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, DATAINICIAL\n";

TEST_P(ESocialTransacaoTeste, PrecedenciaDaAdmissaoAindaAgendada) {
  TnRegistroDeclaracoes declaracoes("teste", "precedencia.tbl", kTabelasChaveContrato);
  CriarTabelas({"ESOCIALDADOSS2200", "ESOCIALDADOSS2206"});
  auto admissao = [&](int contrato, int tipoEnvio = 0) {
    TnESocialTransacao t(Conexao(), 1);
    t.evento = "S-2200";
    t.status = tipoEnvio == kTipoEnvioSobDemanda ? kStatusSobDemanda : kStatusAgendada;
    t.AdicionarDado("CODIGOFUNCCONTR", contrato);
    t.Gravar();
    return t.CodigoESocialTransacao();
  };
  auto alteracao = [&](int contrato) {
    return Gravar(1, "FUNCCONTRATO", {{"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", TnData::DeAnoMesDia(2024, 5, 1)}},
                  kOperacaoAlteracao);
  };
  const auto antiga = admissao(7);
  const auto nova = admissao(7, kTipoEnvioSobDemanda);
  admissao(8);  // another worker's
  const auto s2206 = alteracao(7);
  EXPECT_EQ(Coluna("EVENTO", s2206), "S-2206");
  EXPECT_EQ(Coluna("CODIGOESOCIALTRANSACAOPRECED", s2206), std::to_string(nova));  // the newest one
  // Once processed (or in a lot, or refused) the admission no longer precedes.
  for (int status : {kStatusProcessado, kStatusEnviada, kStatusRejeitada}) {
    SCOPED_TRACE(status);
    ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOESOCIALTRANSACAO IN (:A, :N)",
                      {{"S", status}, {"A", antiga}, {"N", nova}});
    EXPECT_EQ(Coluna("CODIGOESOCIALTRANSACAOPRECED", alteracao(7)), "");
  }
  EXPECT_EQ(Coluna("CODIGOESOCIALTRANSACAOPRECED", alteracao(9)), "");  // no admission of its own
  // Another company's scheduled admission is not this company's predecessor.
  EXPECT_EQ(TransacaoPrecedente(Conexao(), 2, "S-2206", {{"CODIGOFUNCCONTR", 8}}), 0);
  EXPECT_NE(TransacaoPrecedente(Conexao(), 1, "S-2206", {{"CODIGOFUNCCONTR", 8}}), 0);
  // Without the predecessor's key nothing can be said.
  EXPECT_EQ(TransacaoPrecedente(Conexao(), 1, "S-2206", {{"DATAINICIAL", TnData::DeAnoMesDia(2024, 5, 1)}}), 0);
}

TAVIREL_NOS_DOIS_MOTORES(ESocialTransacaoTeste);

}  // namespace
}  // namespace nESocialTransacao_U_test
}  // namespace bookkeeping
