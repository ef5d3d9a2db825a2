#include "nGravacaoPeriodoCalculo_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "nRuvDMPeriodoCalculo_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasPeriodoCalculo_U.h"

namespace corvane {
namespace nGravacaoPeriodoCalculo_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;
using namespace fw::teste;

namespace {

// The demo company (1) as of May 2025 (its periods of March and April),
// and two more companies whose head offices are active since 2020:
// company 7 already has a period 12, company 8 has no period.
class GravacaoPeriodoCalculoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Conexao().Executar("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO > 2");
    for (int empresa : {7, 8}) {
      Semear("EMPRESA", {{"CODIGOEMPRESA", empresa}, {"NOMEEMPRESA", TnValor("Empresa " + std::to_string(empresa))}});
      Semear("ESTAB", {{"CODIGOEMPRESA", empresa},
                       {"CODIGOESTAB", 1},
                       {"NOMEESTAB", TnValor("Matriz " + std::to_string(empresa))},
                       {"DATAINICIOATIV", fw::teste::Data("01/01/2020")}});
    }
    Periodo(7, 12, 1, "01/03/2025", "05/04/2025");
  }

  void Periodo(int empresa, int codigo, int tipo, const char* compet, const char* pgto) {
    const TnData c = fw::teste::Data(compet);
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", empresa},
                              {"CODIGOPERCALCULO", codigo},
                              {"CODIGOTIPOCALC", tipo},
                              {"COMPET", c},
                              {"DATAINICIALFOLHA", c},
                              {"DATAFINALFOLHA", c.FimDoMes()},
                              {"DATAPGTO", fw::teste::Data(pgto)},
                              {"DATAPGTODIRET", fw::teste::Data(pgto)}});
  }

  TnRuvDMPeriodoCalculo& Modulo() { return Abrir<TnRuvDMPeriodoCalculo>("TnRuvDMPeriodoCalculo"); }

  // The monthly period of May 2025 typed under code 12, for the companies
  // of the list.
  void NovoParaGrupo(TnRuvDMPeriodoCalculo& dm, const char* empresas, bool permiteErro) {
    dm.nClientDataSet().Append();
    DigitarCampo(dm, "CODIGOTIPOCALC", "1");
    DigitarCampo(dm, "CODIGOPERCALCULO", "12");
    dm.Grupo().SetGrupoProcessamento(0);
    dm.Grupo().SetEmpresasGrupo(empresas);
    dm.Grupo().SetPermiteErro(permiteErro);
  }

  std::string Periodos12() {
    return Linhas("SELECT CODIGOEMPRESA, CODIGOPERCALCULO, COMPET FROM PERIODOCALCULO WHERE CODIGOPERCALCULO = 12 "
                  "ORDER BY CODIGOEMPRESA");
  }

  // 05/2025 closed in eSocial: a processed S-1299 (the companion library's
  // tables, absent from this program's dictionary: written by hand).
  void FecharMaio() {
    Conexao().Executar(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
        "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) "
        "VALUES (1, 990001, 1, :D, :H, 1, 1, 'S-1299', 3, 8, 2, 1)",
        {{"D", fw::teste::Data("01/05/2025")}, {"H", TnDataHora::DeComponentes(2025, 6, 10, 9, 0)}});
    Conexao().Executar(
        "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO, TRANSDCTFWEB) "
        "VALUES (1, 990001, :C, 1, '1')",
        {{"C", fw::teste::Data("01/05/2025")}});
  }

  static std::vector<std::string> Textos(const TnInterlocutorRoteiro& roteiro) {
    std::vector<std::string> textos;
    for (const auto& m : roteiro.Mensagens()) textos.push_back(m.texto);
    return textos;
  }
};

const std::string kErrosEmpresa7 = std::string("Estes erros ocorreram na duplicação: \r\n") +
                                   "Empresa 7 erro : Código do período de cálculo já existe!\r\n" +
                                   "Períodos não gerados para estas empresas!\r\n";

// ---------------------------------------------------------------- the dates

TEST(GravacaoPeriodoCalculoDatas, DatasDaFolhaEDoPagamento) {
  struct Caso {
    const char* inicio;
    const char* fim;
    const char* pgto;
    std::string erro;
  };
  const std::string mais32 = "DATAFINALFOLHA: Data Inicial e Final da Folha não podem ter mais de 32 dias de diferença!";
  const Caso casos[] = {
      {"01/01/2025", "01/02/2025", "05/02/2025", ""},
      {"01/01/2025", "02/02/2025", "05/02/2025", mais32},
      {"01/01/2025", "01/01/2025", "05/02/2025", "DATAFINALFOLHA: Data final não pode ser menor que a data inicial!"},
      {"10/01/2025", "05/01/2025", "05/02/2025", "DATAFINALFOLHA: Data final não pode ser menor que a data inicial!"},
      {"01/01/2025", "31/01/2025", "31/12/2024",
       "DATAPGTO: A data de pagamento deve ser igual ou maior que a data de início do período!"},
      {"01/01/2025", "31/01/2025", "01/01/2025", ""},
  };
  for (const Caso& c : casos) {
    std::string erro;
    try {
      ChecarDatasPeriodo(fw::teste::Data(c.inicio), fw::teste::Data(c.fim), fw::teste::Data(c.pgto));
    } catch (const EnField& e) {
      erro = e.NomeCampo() + ": " + e.what();
    }
    EXPECT_EQ(erro, c.erro) << c.inicio << " " << c.fim << " " << c.pgto;
  }
  EXPECT_EQ(MensagemMaisDe32Dias(kTextoDaFolha),
            "Data Inicial e Final da Folha não podem ter mais de 32 dias de diferença!");
  EXPECT_EQ(MensagemErroEmpresa(7, kMsgCodigoPeriodoJaExiste), "Empresa 7 erro : Código do período de cálculo já existe!");
}

TEST(GravacaoPeriodoCalculoDatas, CompetenciaESocialDaReclamatoria) {
  const TnData compet = fw::teste::Data("01/03/2025"), pgto = fw::teste::Data("20/05/2025");
  struct Caso {
    int tipo, tipoDcto;
    bool reclamatoria;
  };
  for (const Caso c : {Caso{7, 3, true}, Caso{5, 3, true}, Caso{9, 3, true}, Caso{7, 1, false}, Caso{1, 3, false}}) {
    EXPECT_EQ(EhComplementarReclamatoria(c.tipo, c.tipoDcto), c.reclamatoria) << c.tipo << "/" << c.tipoDcto;
    EXPECT_EQ(CompetenciaESocialPeriodo(c.tipo, c.tipoDcto, compet, pgto),
              c.reclamatoria ? fw::teste::Data("01/05/2025") : compet);
  }
  EXPECT_EQ(IndApuracaoPeriodo(21), 2);
  EXPECT_EQ(IndApuracaoPeriodo(7), 1);
}

TEST(GravacaoPeriodoCalculoDatas, ListaDeEmpresasSoComCodigos) {
  const std::string sql = SQLEmpresasCandidatas("1;7-8", 0);
  EXPECT_NE(sql.find("e.CodigoEmpresa"), std::string::npos);
  EXPECT_NE(sql.find("es.DataEncerAtiv is null"), std::string::npos);
  for (const char* lista : {"1 or 1=1", "7;x", "1); DROP TABLE EMPRESA; --"}) {
    try {
      SQLEmpresasCandidatas(lista, 0);
      ADD_FAILURE() << lista;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Intervalo inválido: ", 0), 0u) << e.what();
    }
  }
}

// ---------------------------------------------------------------- creation for a group

TEST_P(GravacaoPeriodoCalculoTeste, GrupoComErroSemPermitirNaoGravaNada) {
  auto& dm = Modulo();
  auto& roteiro = Responder();
  NovoParaGrupo(dm, "1;7-8", false);
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), kCancelado);
  EXPECT_EQ(Periodos12(), "7,12,01/03/2025;");
  EXPECT_EQ(Textos(roteiro), std::vector<std::string>{kErrosEmpresa7});
  EXPECT_TRUE(dm.MensagemErro.empty());
  dm.Cancelar();
}

TEST_P(GravacaoPeriodoCalculoTeste, GrupoComErroPermitidoGravaAsOutrasEMostraDepois) {
  auto& dm = Modulo();
  auto& roteiro = Responder();
  NovoParaGrupo(dm, "1;7-8", true);
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  EXPECT_EQ(Periodos12(), "1,12,01/05/2025;7,12,01/03/2025;8,12,01/05/2025;");
  EXPECT_EQ(Textos(roteiro), std::vector<std::string>{kErrosEmpresa7});
  EXPECT_TRUE(dm.MensagemErro.empty());
  // The copy is the typed period for company 8, with no complemented period.
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOCALC, DATAINICIALFOLHA, DATAFINALFOLHA, SEQ, CODIGOPERCALCCOMPL, "
                   "CODIGOEMPRESACOMPL FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 8"),
            "1,01/05/2025,31/05/2025,0,0,;");
  // The group inputs are cleared after the post, the period is the active one.
  EXPECT_EQ(dm.Grupo().EmpresasGrupo(), "");
  EXPECT_EQ(Contexto().PegarValorExternalVar("gCodigoPerCalculo"), "12");
  const auto& progresso = roteiro.TextosProgresso();
  EXPECT_NE(std::find(progresso.begin(), progresso.end(), kMsgInserindoPeriodos), progresso.end());
}

TEST_P(GravacaoPeriodoCalculoTeste, GrupoSemAEmpresaAtivaSoCriaAsCopias) {
  auto& dm = Modulo();
  Responder();
  const int linhas = dm.nClientDataSet().RecordCount();
  NovoParaGrupo(dm, "8", false);
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  EXPECT_EQ(Periodos12(), "7,12,01/03/2025;8,12,01/05/2025;");
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), linhas);
  EXPECT_FALSE(dm.nClientDataSet().Locate("CODIGOPERCALCULO", {TnValor(12)}));
  EXPECT_EQ(dm.nClientDataSet().ChangeCount(), 0);
}

TEST_P(GravacaoPeriodoCalculoTeste, GrupoComListaInvalidaERecusada) {
  auto& dm = Modulo();
  Responder();
  NovoParaGrupo(dm, "8 or 1=1", true);
  EXPECT_EQ(Erro([&] { dm.Gravar(); }).rfind("Intervalo inválido: ", 0), 0u);
  EXPECT_EQ(Periodos12(), "7,12,01/03/2025;");
  dm.Cancelar();
}

// ---------------------------------------------------------------- employees' payment date

// Company 7's period 12 paid on the 5th: employees 1 and 5 (unit 01 without
// a day of its own; 5 moved there from unit 02), 2 (unit 02 pays on the
// 10th), 3 (a director in unit 01), 4 (unit 01, stored date the 7th).
class GravacaoPeriodoCalculoPgtoTeste : public GravacaoPeriodoCalculoTeste {
 protected:
  void SetUp() override {
    GravacaoPeriodoCalculoTeste::SetUp();
    if (IsSkipped()) return;
    Semear("ORGANOGRAMA", {{"CODIGOEMPRESA", 7}, {"CODIGOESTAB", 1}, {"CLASSIFORGAN", TnValor("01")},
                           {"DESCRORGAN", TnValor("Geral")}, {"TIPOCONTA", 2}});
    Semear("ORGANOGRAMA", {{"CODIGOEMPRESA", 7}, {"CODIGOESTAB", 1}, {"CLASSIFORGAN", TnValor("02")},
                           {"DESCRORGAN", TnValor("Loja")}, {"TIPOCONTA", 2}, {"DIAPGTOMENSAL", 10}});
    struct Func {
      int contrato, tipoContr;
      const char* unidade;
      const char* pgto;
    };
    for (const Func f : {Func{1, 1, "01", "05/04/2025"}, Func{2, 1, "02", "05/04/2025"}, Func{3, 2, "01", "05/04/2025"},
                         Func{4, 1, "01", "07/04/2025"}, Func{5, 1, "01", "05/04/2025"}}) {
      Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 7}, {"CODIGOFUNCCONTR", f.contrato}, {"CODIGOTIPOCONTR", f.tipoContr}});
      Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 7}, {"CODIGOFUNCCONTR", f.contrato}, {"DATATRANSF", fw::teste::Data("01/02/2025")},
                           {"CODIGOESTAB", 1}, {"CLASSIFORGAN", TnValor(f.contrato == 5 ? "02" : f.unidade)}});
      if (f.contrato == 5)
        Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 7}, {"CODIGOFUNCCONTR", 5}, {"DATATRANSF", fw::teste::Data("01/03/2025")},
                             {"CODIGOESTAB", 1}, {"CLASSIFORGAN", TnValor(f.unidade)}});
      Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 7}, {"CODIGOPERCALCULO", 12}, {"CODIGOFUNCCONTR", f.contrato},
                                {"DATAPGTOFOLHA", fw::teste::Data(f.pgto)}});
    }
  }

  std::string DatasFuncionarios() {
    return Linhas("SELECT CODIGOFUNCCONTR, DATAPGTOFOLHA FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 7 AND "
                  "CODIGOPERCALCULO = 12 ORDER BY CODIGOFUNCCONTR");
  }
};

TEST_P(GravacaoPeriodoCalculoPgtoTeste, DataDaFolhaEDosDiretores) {
  AtualizarDataPagamentoFuncionarios(Conexao(), 7, 12, 1, 0, fw::teste::Data("06/04/2025"), fw::teste::Data("05/04/2025"));
  EXPECT_EQ(DatasFuncionarios(), "1,06/04/2025;2,05/04/2025;3,05/04/2025;4,07/04/2025;5,06/04/2025;");
  AtualizarDataPagamentoFuncionarios(Conexao(), 7, 12, 1, 1, fw::teste::Data("08/04/2025"), fw::teste::Data("05/04/2025"));
  EXPECT_EQ(DatasFuncionarios(), "1,06/04/2025;2,05/04/2025;3,08/04/2025;4,07/04/2025;5,06/04/2025;");
  // An advance (type 8) follows the advance's day: unit 02 has none.
  AtualizarDataPagamentoFuncionarios(Conexao(), 7, 12, 8, 0, fw::teste::Data("09/04/2025"), fw::teste::Data("05/04/2025"));
  EXPECT_EQ(DatasFuncionarios(), "1,06/04/2025;2,09/04/2025;3,08/04/2025;4,07/04/2025;5,06/04/2025;");
}

// Inside the apply's transaction a failure undoes the period's change too.
TEST_P(GravacaoPeriodoCalculoPgtoTeste, FalhaDesfazPeriodoEFuncionarios) {
  TnDMConexao& conexao = Conexao();
  conexao.StartTransaction(1);
  conexao.Executar("UPDATE PERIODOCALCULO SET DATAPGTO = :D WHERE CODIGOEMPRESA = 7 AND CODIGOPERCALCULO = 12",
                   {{"D", fw::teste::Data("06/04/2025")}});
  std::string erro;
  try {
    AtualizarDataPagamentoFuncionarios(conexao, 7, 12, 1, 0, TnData::DeDias(INT_MAX), fw::teste::Data("05/04/2025"));
  } catch (const std::exception& e) {
    erro = e.what();
  }
  if (conexao.InTransaction(1)) conexao.RollBack(1);
  EXPECT_EQ(erro, kMsgErroAtualizarDataPgto);
  EXPECT_EQ(Linhas("SELECT DATAPGTO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 7 AND CODIGOPERCALCULO = 12"),
            "05/04/2025;");
  EXPECT_EQ(DatasFuncionarios(), "1,05/04/2025;2,05/04/2025;3,05/04/2025;4,07/04/2025;5,05/04/2025;");
}

// Through the module a calculated period keeps its payment dates, and one
// not calculated yet lets them change.
TEST_P(GravacaoPeriodoCalculoPgtoTeste, PeriodoCalculadoNaoMudaOPagamento) {
  EXPECT_TRUE(PeriodoJaCalculado(Conexao(), 7, 12));
  EXPECT_FALSE(PeriodoJaCalculado(Conexao(), 8, 12));
  Conexao().Executar("DELETE FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2");
  auto& dm = Modulo();
  Responder();
  const auto mudarPagamento = [&](const char* data) {
    EXPECT_TRUE(dm.nClientDataSet().Locate("CODIGOPERCALCULO", {TnValor(2)}));
    dm.nClientDataSet().Edit();
    dm.nClientDataSet().FieldByName("DATAPGTO").DefinirValor(fw::teste::Data(data));
    return Erro(dm, [&] { dm.Gravar(); });
  };
  EXPECT_EQ(mudarPagamento("07/05/2025"), "");
  Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 2}, {"CODIGOFUNCCONTR", 1},
                            {"DATAPGTOFOLHA", fw::teste::Data("07/05/2025")}});
  EXPECT_EQ(mudarPagamento("08/05/2025"), kMsgPeriodoJaCalculado);
  EXPECT_EQ(Linhas("SELECT DATAPGTO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2"),
            "07/05/2025;");
  // The import carries the new date to the employees whose date was the old one.
  dm.SetImportacao(true);
  EXPECT_EQ(mudarPagamento("08/05/2025"), "");
  dm.SetImportacao(false);
  EXPECT_EQ(Linhas("SELECT DATAPGTOFOLHA FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2"),
            "08/05/2025;");
}

// ---------------------------------------------------------------- after the write

TEST_P(GravacaoPeriodoCalculoTeste, PagamentoParcialDesligadoExcluiAsParcelas) {
  struct Caso {
    const char* antes;
    const char* depois;
    const char* parcelas;
  };
  for (const Caso c : {Caso{"1", "0", ""}, Caso{"0", "1", "2;"}}) {
    Conexao().Executar("UPDATE PERIODOCALCULO SET POSSUIPARCELAMENTO = :P WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2",
                       {{"P", TnValor(c.antes)}});
    Esvaziar({"PERIODOCALCULOPARC"});
    for (const char* data : {"05/05/2025", "20/05/2025"})
      Semear("PERIODOCALCULOPARC", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 2}, {"DATAPGTO", fw::teste::Data(data)}});
    auto& dm = Modulo();
    dm.Refresh();
    Responder();
    ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOPERCALCULO", {TnValor(2)}));
    dm.nClientDataSet().Edit();
    dm.nClientDataSet().FieldByName("POSSUIPARCELAMENTO").DefinirValor(TnValor(c.depois));
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "") << c.depois;
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULOPARC WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2"),
              std::string(*c.parcelas ? c.parcelas : "0;"))
        << c.depois;
  }
}

// The competence of the payment month (05/2025) is closed in eSocial.
TEST_P(GravacaoPeriodoCalculoTeste, ReclamatoriaEmCompetenciaFechadaReabre) {
  FecharMaio();
  const TnData maio = fw::teste::Data("01/05/2025");
  EXPECT_EQ(TnRuveSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(Conexao(), 1, maio, maio, 1,
                                                                             kColunaCodigoTransacao)
                .size(),
            1u);
  auto& roteiro = Responder({kLegendaOkReabertura});
  EXPECT_TRUE(ReabrirCompetenciaReclamatoria(Conexao(), 1, maio, 1));
  EXPECT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas().front().texto, kMsgPeriodoReaberto);
  EXPECT_TRUE(TnRuveSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(Conexao(), 1, maio, maio, 1,
                                                                              kColunaCodigoTransacao)
                  .empty());
  // Reopened: a second period asks nothing.
  EXPECT_FALSE(ReabrirCompetenciaReclamatoria(Conexao(), 1, maio, 1));
}

// Saving a labour-claim complementary of the closed 05/2025 (paid then)
// through the module: the notice once with discount type 3, nothing with 1.
TEST_P(GravacaoPeriodoCalculoTeste, ReclamatoriaSalvaNoModuloReabreACompetencia) {
  FecharMaio();
  const TnData maio = fw::teste::Data("01/05/2025");
  struct Caso {
    const char* tipoDcto;
    std::size_t avisos;
  };
  for (const Caso c : {Caso{"1", 0}, Caso{"3", 1}}) {
    auto& dm = Modulo();
    auto& roteiro = Responder({kLegendaOkReabertura});
    dm.nClientDataSet().Append();
    DigitarCampo(dm, "CODIGOTIPOCALC", "7");
    DigitarCampo(dm, "CODIGOEMPRESACOMPL", "1");
    DigitarCampo(dm, "CODIGOPERCALCCOMPL", "2");
    DigitarCampo(dm, "TIPODCTOCOMPL", c.tipoDcto);
    if (dm.CampoEditavel("TIPOAPURACAOANTERIOR")) DigitarCampo(dm, "TIPOAPURACAOANTERIOR", "1");
    DigitarCampo(dm, "DATAPGTO", "20/05/2025");
    DigitarCampo(dm, "DATAPGTODIRET", "20/05/2025");
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "") << c.tipoDcto;
    std::size_t avisos = 0;
    for (const auto& p : roteiro.Perguntas()) avisos += p.texto == kMsgPeriodoReaberto ? 1 : 0;
    EXPECT_EQ(avisos, c.avisos) << c.tipoDcto;
    EXPECT_EQ(TnRuveSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(Conexao(), 1, maio, maio, 1,
                                                                               kColunaCodigoTransacao)
                  .empty(),
              c.avisos == 1)
        << c.tipoDcto;
  }
}

TAVIREL_NOS_DOIS_MOTORES(GravacaoPeriodoCalculoTeste);
TAVIREL_NOS_DOIS_MOTORES(GravacaoPeriodoCalculoPgtoTeste);

}  // namespace
}  // namespace nGravacaoPeriodoCalculo_U_test
}  // namespace corvane
