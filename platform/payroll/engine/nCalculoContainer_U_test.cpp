#include "nCalculoContainer_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll {
namespace nCalculoContainer_U_test {

using namespace fw;

namespace {

TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

// The demo company: Ana (1, admitted 01/02/2024), Bruno (2, admitted
// 03/06/2024, stability to 30/06/2026, union 1), Carla (3), Diego (4,
// admitted 01/03/2026) and Daniel (51, dismissed on 28/02/2025), looked at
// on 15/03/2026.
class NotificacaoDemo : public fw::teste::TnTesteBanco {
 protected:
  std::optional<std::string> NovoBanco() override { return fw::teste::BancoDemoTemporario(TipoCon()); }

  static TnParametrosContainer Marco(std::string funcs = "1;2;3;4;51") {
    return {.empresa = 1,
            .competencia = Dia(1, 3, 2026),
            .inicio = Dia(1, 3, 2026),
            .fim = Dia(31, 3, 2026),
            .codigoEmpresa = " 1 ",
            .codigoEstab = "",
            .classifOrgan = "",
            .codigoSind = "",
            .funcs = std::move(funcs)};
  }

  // The office's row with only these switches on (days ahead as the demo
  // gives them).
  void SoLigados(const std::vector<std::string>& chaves) {
    static const char* kSwitches[] = {"NOTFERIAS",          "NOTFERIASDOBRO",  "NOTESTABILIDADE",
                                      "NOT30ANTESDATABASE", "NOTVENCCONTRATEXP", "NOTVENCEXAMEMED",
                                      "NOTRETAFAST",        "NOTAVISOPREVIO",  "NOTAVISOPREVIOPROP",
                                      "NOTAVISAPROGFERIAS", "NOTAVISOPREVIORESCISAOCALC", "NOTFALTADOC",
                                      "NOTEVENTOCALC",      "NOTVENCCNH"};
    for (const char* s : kSwitches) {
      bool ligado = false;
      for (const std::string& c : chaves) ligado = ligado || c == s;
      ExecutarSQLDireto(std::string("UPDATE RUVNOTIFICACAO SET ") + s + " = :V", TnParametros{{"V", ligado ? "1" : "0"}});
    }
  }

  // What each worker of the case shows: "contract: caption, caption".
  std::string Checagens(int contrato, TnData referencia = Dia(15, 3, 2026)) {
    TCalculoContainer c(Marco());
    c.SetDataReferencia(referencia);
    c.Abrir();
    c.SetContratoAtual(contrato);
    TnRuvGerenteNotificacao g;
    g.SetAcumular(true);
    g.LimparFiltros();
    g.AdicionarFiltro(std::make_unique<TnRuvNotFiltroContainer>(c));
    g.VerificarFiltros();
    g.GerarCDS();
    std::string r;
    for (TnChecagemNotificacao* ch : g.GetChecagens())
      if (ch->DataSet()) r += (r.empty() ? "" : ", ") + ch->Caption();
    return r;
  }

  // The data the demo lacks for some checks.
  void SemearCasos() {
    // The demo's collective notice (contracts 3 and 4) gives way to the cases' own notices.
    for (const char* tabela : {"AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET", "FUNCAVISOPREVIO"})
      ExecutarSQLDireto(std::string("DELETE FROM ") + tabela);
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DIACONTREXP = 20 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");
    fw::teste::InserirLinhaMinima(Conexao(), "SINDDISSIDIO",
                              {{"CODIGOSINDDISSIDIO", 901}, {"CODIGOSINDICATO", 1}, {"DESCRICAO", "Convenção 2025"},
                               {"DATABASECALC", Dia(1, 4, 2025)}});
    fw::teste::InserirLinhaMinima(Conexao(), "EXAMEMEDICO",
                              {{"CODIGOEXAMEMED", 901}, {"DESCREXAMEMED", "Periódico"}, {"MESESRENOV", 12}});
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCEXAMEMED",
                              {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"CODIGOEXAMEMED", 901},
                               {"DATAEXAME", Dia(1, 4, 2025)}, {"DATAREALIZADO", Dia(1, 4, 2025)}});
    fw::teste::InserirLinhaMinima(Conexao(), "AFASTAMENTO",
                              {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAAFAST", Dia(2, 3, 2026)}, {"SEQ", 1},
                               {"CODIGOSIT", 10}, {"DATATERMINO", Dia(20, 3, 2026)}});
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCAVISOPREVIO",
                              {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"COMPLEMENTAR", 1}, {"SEQ", 1},
                               {"AVISOPREVIO", 1}, {"DATAAVPREVIO", Dia(10, 3, 2026)}, {"DATARESC", Dia(8, 4, 2026)},
                               {"DATAPGTORESC", Dia(18, 4, 2026)}});
    // Daniel's notice before his calculated termination of 28/02/2025.
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCAVISOPREVIO",
                              {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 51}, {"COMPLEMENTAR", 1}, {"SEQ", 1},
                               {"AVISOPREVIO", 2}, {"DATAAVPREVIO", Dia(28, 1, 2025)}, {"DATARESC", Dia(28, 2, 2025)},
                               {"DATAPGTORESC", Dia(10, 3, 2025)}});
    fw::teste::InserirLinhaMinima(Conexao(), "PROGFERIAS",
                              {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Dia(3, 6, 2024)},
                               {"INICPROGFERIAS", Dia(6, 4, 2026)}, {"DIASFERIAS", 30}});
  }
};

// Every statement runs, in its order, on each engine, over the contracts
// asked for only.
TEST_P(NotificacaoDemo, CadaComandoRodaSoNosContratosPedidos) {
  TCalculoContainer c(Marco("2; 51"));
  EXPECT_EQ(c.CondicaoContratos(), "(F.CODIGOFUNCCONTR IN (2, 51))");
  EXPECT_EQ(c.Parametros().codigoEmpresa, "1");
  c.Abrir();
  for (const char* nome :
       {kSQLRuvNotificacaoCfgEmpresaRuv, kSQLRuvNotificacaoFuncionario, kSQLRuvNotificacaoEmp, kDataSetRuvNotificacao,
        kSQLRuvNotificacaoFuncEstabil, kSQLSindicato06, kSQLRuvNotificacaoAvPrevRescisao, kSQLRuvNotificacaoFuncAvPrev,
        kSQLRuvNotificacaoAfastamento, kSQLRuvNotificacaoPeriodoAquis, kSQLRuvNotificacaoProgFerias,
        kSQLRuvNotificacaoFuncExameMedico, kSQLRuvNotificacaoAfastTempoServ, kSQLRuvNotificacaoFuncCargo,
        kSQLRuvNotificacaoFuncDoc, kSQLRuvNotificacaoNotEvento})
    EXPECT_NE(c.DataSet(nome), nullptr) << nome;

  auto contratos = [&](const char* nome) {
    std::string r;
    TnClientDataSet& ds = *c.DataSet(nome);
    for (ds.First(); !ds.Eof(); ds.Next()) r += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + ";";
    return r;
  };
  EXPECT_EQ(contratos(kSQLRuvNotificacaoFuncionario), "2;51;");
  EXPECT_EQ(contratos(kSQLRuvNotificacaoPeriodoAquis), "2;51;51;51;51;");
  EXPECT_EQ(contratos(kSQLRuvNotificacaoFuncEstabil), "2;");  // Bruno's, to 30/06/2026
  EXPECT_EQ(c.DataSet(kSQLRuvNotificacaoEmp)->FieldByName("NOMEEMPRESA").ComoString(), "Empresa Demonstração");
  EXPECT_EQ(c.DataSet(kSQLRuvNotificacaoCfgEmpresaRuv)->RecordCount(), 1);
  TnClientDataSet& cfg = *c.DataSet(kDataSetRuvNotificacao);
  ASSERT_EQ(cfg.RecordCount(), 1);
  EXPECT_EQ(cfg.FieldByName("CODIGOEMPRESA").ComoString(), "0");
  EXPECT_EQ(cfg.FieldByName("NOTFERIAS").ComoString(), "1");
  EXPECT_EQ(cfg.FieldByName("NOTFERIASQTDDIASANTES").ComoInteger(), 60);
  EXPECT_FALSE(c.DataSet(kSQLSindicato06)->IsEmpty());
  EXPECT_FALSE(c.DataSet(kSQLRuvNotificacaoNotEvento)->IsEmpty());
}

// The statements are there whenever a container opens, even after a
// shut-down removed them.
TEST_P(NotificacaoDemo, AbrirRegistraOsComandosQueFaltam) {
  while (ExisteSQLNomeado(kSQLSindicato06)) RemoverSQLNotificacao();
  EXPECT_FALSE(ExisteSQLNomeado(kSQLSindicato06));
  TCalculoContainer c(Marco());
  c.Abrir();
  EXPECT_TRUE(ExisteSQLNomeado(kSQLSindicato06));
  EXPECT_EQ(c.Funcionarios().RecordCount(), 5);
}

// The contracts' text is an interval of codes, never SQL.
TEST_P(NotificacaoDemo, ContratosQueNaoSaoCodigosSaoRecusados) {
  EXPECT_THROW(TCalculoContainer(Marco("1) OR (1=1")), std::invalid_argument);
  EXPECT_EQ(TCalculoContainer(Marco("")).CondicaoContratos(), "1 = 1");
}

TEST_P(NotificacaoDemo, CadaChaveLigadaDaSuaChecagem) {
  SemearCasos();
  const struct {
    std::vector<std::string> ligadas;
    int contrato;
    const char* esperado;
    TnData referencia = Dia(15, 3, 2026);
  } kCasos[] = {
      // Bruno's period of 2024/25 has its limit on 04/05/2026: 50 days on.
      {{"NOTFERIAS"}, 2, "Férias a vencer"},
      {{"NOTFERIASDOBRO"}, 2, ""},
      // Past that limit the period is doubled.
      {{"NOTFERIAS", "NOTFERIASDOBRO"}, 2, "Férias em dobro", Dia(15, 5, 2026)},
      {{"NOTFERIAS"}, 2, "", Dia(15, 5, 2026)},
      // Ana's 2024/25 period is paid; 2025/26's limit (02/01/2027) is far.
      {{"NOTFERIAS", "NOTFERIASDOBRO"}, 1, ""},
      {{"NOTESTABILIDADE"}, 2, "Funcionários com estabilidade"},
      {{"NOTESTABILIDADE"}, 1, ""},
      // Union 1's agreement took effect on 01/04/2025: its anniversary is 17 days on.
      {{"NOT30ANTESDATABASE"}, 2, "Data base do sindicato nos próximos 30 dias"},
      // Diego's 20 days of experience end on 20/03/2026.
      {{"NOTVENCCONTRATEXP"}, 4, "Vencimento do contrato de experiência"},
      {{"NOTVENCCONTRATEXP"}, 2, ""},
      // Carla's yearly exam of 01/04/2025 falls due on 01/04/2026.
      {{"NOTVENCEXAMEMED"}, 3, "Vencimento de exame médico"},
      {{"NOTVENCEXAMEMED"}, 2, ""},
      // Ana returns on 21/03/2026.
      {{"NOTRETAFAST"}, 1, "Retorno de afastamento"},
      {{"NOTAVISOPREVIO"}, 3, "Aviso prévio cadastrado"},
      {{"NOTAVISOPREVIO"}, 1, ""},
      {{"NOTAVISOPREVIORESCISAOCALC"}, 51, "Aviso prévio com rescisão calculada"},
      {{"NOTAVISOPREVIORESCISAOCALC", "NOTAVISOPREVIO"}, 3, "Aviso prévio cadastrado"},
      // Bruno's vacation scheduled for 06/04/2026, within the 60 days the
      // container looks ahead when the office gives none.
      {{"NOTAVISAPROGFERIAS"}, 2, "Férias programadas"},
      {{"NOTAVISAPROGFERIAS"}, 1, ""},
      {{"NOTAVISOPREVIOPROP"}, 1, "Aviso prévio proporcional"},
      {{"NOTAVISOPREVIOPROP"}, 4, ""},
      // A worker dismissed before the date is followed up for his notices only.
      {{"NOTAVISOPREVIOPROP", "NOTFERIASDOBRO"}, 51, ""},
      // The switches without data here raise nothing.
      {{"NOTFALTADOC", "NOTEVENTOCALC", "NOTVENCCNH"}, 1, ""},
      {{}, 1, ""},
  };
  for (const auto& k : kCasos) {
    SoLigados(k.ligadas);
    std::string chaves;
    for (const std::string& s : k.ligadas) chaves += s + " ";
    EXPECT_EQ(Checagens(k.contrato, k.referencia), k.esperado)
        << chaves << "contrato " << k.contrato << " em " << k.referencia.ParaTextoBR();
  }
}

// The columns and values of one check, as the grids show them.
TEST_P(NotificacaoDemo, AvisoProporcionalMostraAnosEDias) {
  SoLigados({"NOTAVISOPREVIOPROP"});
  TCalculoContainer c(Marco());
  c.SetDataReferencia(Dia(15, 3, 2026));
  c.Abrir();
  c.SetContratoAtual(1);
  TnRuvGerenteNotificacao g;
  g.AdicionarFiltro(std::make_unique<TnRuvNotFiltroContainer>(c));
  g.VerificarFiltros();
  ASSERT_EQ(g.GetChecagens().size(), 1u);
  const TnChecagemNotificacao& ch = *g.GetChecagens()[0];
  ASSERT_EQ(ch.Linhas().size(), 1u);
  std::string linha;
  for (std::size_t i = 0; i < ch.Campos().size(); ++i)
    linha += ch.Campos()[i].caption + "=" + ch.Linhas()[0][i].ComoString() + ";";
  EXPECT_EQ(linha, "Empresa=1;Contrato=1;Nome=" + ch.Linhas()[0][2].ComoString() +
                       ";Admissão=01/02/2024;Anos de Serviço=2;Dias de Aviso=36;");
  EXPECT_FALSE(ch.Linhas()[0][2].ComoString().empty());
}

// Going worker by worker with the accumulating setting gathers one list;
// without it each evaluation starts anew.
TEST_P(NotificacaoDemo, AcumularJuntaOsFuncionarios) {
  SoLigados({"NOTAVISOPREVIOPROP"});
  TCalculoContainer c(Marco());
  c.SetDataReferencia(Dia(15, 3, 2026));
  c.Abrir();
  for (bool acumular : {true, false}) {
    TnRuvGerenteNotificacao g;
    g.SetAcumular(acumular);
    for (int contrato : {2, 1}) {
      c.SetContratoAtual(contrato);
      ASSERT_TRUE(c.LocalizarFuncionario(1, contrato));
      g.LimparFiltros();
      g.AdicionarFiltro(std::make_unique<TnRuvNotFiltroContainer>(c));
      g.VerificarFiltros();
      g.GerarCDS();
    }
    ASSERT_EQ(g.GetChecagens().size(), 1u);
    EXPECT_TRUE(g.TemNotificacoes());
    EXPECT_EQ(g.GetChecagens()[0]->Linhas().size(), acumular ? 2u : 1u);
  }
}

TEST_P(NotificacaoDemo, FuncionarioForaDoConteinerNaoEncontrado) {
  TCalculoContainer c(Marco("1;2"));
  c.Abrir();
  EXPECT_TRUE(c.LocalizarFuncionario(1, 2));
  EXPECT_FALSE(c.LocalizarFuncionario(1, 51));
  EXPECT_FALSE(c.LocalizarFuncionario(2, 1));
  c.SetContratoAtual(51);
  TnRuvGerenteNotificacao g;
  g.AdicionarFiltro(std::make_unique<TnRuvNotFiltroContainer>(c));
  try {
    g.VerificarFiltros();
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), kMsgFuncionarioNaoEncontrado);
  }
  EXPECT_FALSE(g.TemNotificacoes());
}

TEST_P(NotificacaoDemo, SemLinhaDeConfiguracaoNenhumaChecagem) {
  ExecutarSQLDireto("DELETE FROM RUVNOTIFICACAO");
  EXPECT_EQ(Checagens(1), "");
}

TAVIREL_NOS_DOIS_MOTORES(NotificacaoDemo);

}  // namespace
}  // namespace nCalculoContainer_U_test
}  // namespace payroll
