#include "nExclusaoPeriodoCalculo_U.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "nGravacaoPeriodoCalculo_U.h"
#include "nRuvConstSqlPeriodoCalculo_U.h"
#include "nRuvDMPeriodoCalculo_U.h"
#include "nSelecaoPeriodoCalculo_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/bookkeeping/nGravarEventoS1200_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasExclusaoPeriodo_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRegrasPeriodoCalculo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

const char* const kTextoFuncPerCalculoUpd =
    "UPDATE FUNCPERCALCULO SET CODIGOEMPRESAIMP = NULL, CODIGOPERCALCIMP = NULL WHERE CODIGOEMPRESAIMP = "
    ":PCODIGOEMPRESA AND CODIGOPERCALCIMP = :PCODIGOPERCALCULO";

namespace {

constexpr int kTipoMensal = 1;
constexpr int kTipoDifSalariais = 5;
constexpr int kTipoComplementar = 7;
constexpr int kTipoAgrupador = 9;
constexpr int kDctoDiferencaFolha = 1;
constexpr int kDctoReclamatoria = 3;

// What the calculation wrote under a period, keyed by company and period;
// the variable entries go last (their backup was taken before).
constexpr const char* kTabelasDoPeriodo[] = {"CALCULOEVENTO",
                                             "CALCULOEVENTODIF",
                                             "CALCULORATEIO",
                                             "IMPOSTOCALCULO",
                                             "MEMORIACALCULO",
                                             "CALCULOIRRF",
                                             "CALCULOPENSAO",
                                             "FUNCPERCALCULOPGTO",
                                             "HISTCALCULOMENSAL",
                                             "HISTEVENTOFIXO",
                                             "HISTEVENTOEMPRESA",
                                             "HISTEVENTOFIXOPADRAO",
                                             "PERIODOCALCULOOUTINF",
                                             "PERIODOCALCULOPARCFUNCEVENTO",
                                             "PERIODOCALCULOPARCEVENTO",
                                             "PERIODOCALCULOPARC",
                                             "EVENTOVARIAVEL"};

constexpr const char* kTextoCreditosVinculados =
    "SELECT COUNT(*) FROM DEBITOFEDERAL D JOIN CREDITOFEDERAL C ON C.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
    "C.CHAVEDEBITOFED = D.CHAVEDEBITOFED WHERE D.CODIGOEMPRESA = :pCodigoEmpresa AND D.DATALCTOCTR = :pCompetencia "
    "AND D.CHAVEORIGEM LIKE 'RUV-IRRF%'";
constexpr const char* kTextoOutrasInformacoes =
    "SELECT PCOI.PERIODOINICIAL, PCOI.PERIODOFINAL FROM PERIODOCALCULOOUTINF PCOI WHERE PCOI.CODIGOEMPRESA = "
    ":CODIGOEMPRESA AND PCOI.CODIGOPERCALCULO = :CODIGOPERCALCULO";
constexpr const char* kTextoComplementaresDissidio =
    "SELECT DISTINCT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND "
    "CODIGOSINDDISSIDIOEMP = :PCODIGOSINDDISSDIOEMP AND CODIGOPERCALCULOAGRUPADOR = :PCODIGOPERCALCULOAGRUPADOR AND "
    "CODIGOTIPOCALC = :CODIGOTIPOCALC";
constexpr const char* kTextoPeriodosAgrupados =
    "select CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO from PERIODOCALCULO where CODIGOEMPRESA = "
    ":pCodigoEmpresa and CODIGOEMPRESAAGRUPADOR = :pCodigoEmpresa and CODIGOPERCALCULOAGRUPADOR = :pCodigoPerCalculo";
constexpr const char* kTextoImportacoesAgrupados =
    "UPDATE FUNCPERCALCULO SET CODIGOEMPRESAIMP = NULL, CODIGOPERCALCIMP = NULL WHERE CODIGOEMPRESA = "
    ":PCODIGOEMPRESA AND CODIGOPERCALCIMP IN (SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE "
    "CODIGOEMPRESAAGRUPADOR = :PCODIGOEMPRESA AND CODIGOPERCALCULOAGRUPADOR = :PCODIGOPERCALCULO)";

int Inteiro(const TnValor& v) { return v.EhNulo() ? 0 : v.ComoInteger(); }
TnData Data(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }

template <class F>
TnPeriodoExcluido Ler(F valor) {
  TnPeriodoExcluido p;
  p.empresa = Inteiro(valor("CODIGOEMPRESA"));
  p.periodo = Inteiro(valor("CODIGOPERCALCULO"));
  const TnValor tipo = valor("CODIGOTIPOCALC");
  p.tipo = tipo.EhNulo() ? kTipoMensal : tipo.ComoInteger();
  p.tipoDcto = Inteiro(valor("TIPODCTOCOMPL"));
  p.seq = Inteiro(valor("SEQ"));
  p.agrupador = Inteiro(valor("CODIGOPERCALCULOAGRUPADOR"));
  p.sindDissidio = Inteiro(valor("CODIGOSINDDISSIDIOEMP"));
  p.compet = Data(valor("COMPET"));
  p.dataInicialFolha = Data(valor("DATAINICIALFOLHA"));
  p.dataFinalFolha = Data(valor("DATAFINALFOLHA"));
  p.dataPgto = Data(valor("DATAPGTO"));
  p.dataPgtoDiret = Data(valor("DATAPGTODIRET"));
  return p;
}

std::string TextoData(TnData d) { return d.EhZero() ? std::string() : d.ParaTextoBR(); }

// A grouped period, as the backup of its entries needs it.
struct TnAgrupado {
  int periodo = 0, tipo = 1;
  TnData compet, dataPgto;
};

std::vector<TnAgrupado> PeriodosAgrupados(TnDMConexao& conexao, const TnPeriodoExcluido& p) {
  std::vector<TnAgrupado> agrupados;
  auto ds = conexao.Abrir(kTextoPeriodosAgrupados, {{"pCodigoEmpresa", p.empresa}, {"pCodigoPerCalculo", p.periodo}});
  for (; !ds->Eof(); ds->Next())
    agrupados.push_back({.periodo = Inteiro(ds->Fields(0).Valor()),
                         .tipo = ds->Fields(1).EhNulo() ? kTipoMensal : ds->Fields(1).ComoInteger(),
                         .compet = Data(ds->Fields(2).Valor()),
                         .dataPgto = Data(ds->Fields(3).Valor())});
  return agrupados;
}

// The lines of a message tree as text; more than two lines say something
// beyond the node and the time taken.
std::size_t Linhas(std::string_view texto) {
  return texto.empty() ? 0 : static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n')) + 1;
}

// A clearing process opened by class name with the panel's values, run in
// the transaction open; its messages, when they say something, become one
// information of the warning list. Not installed here: its node says so.
void RodarLimpeza(const char* classe, const char* no, const std::vector<std::pair<const char*, std::string>>& valores,
                  TnAviso& avisos) {
  if (!nFindClass(classe)) {
    avisos.AddTituloMensagem(no);
    avisos.AddAviso(std::string(kMsgLimpezaNaoInstalada) + classe);
    return;
  }
  TnSubProcesso processo(classe, kInstanciaLimpar);
  TnControleMensagem arvore;
  const bool nuvem = EhCloud();
  if (!nuvem) {
    arvore.MsgTree(TnTipoMensagem::Informacao, no, nullptr, true);
    processo->SetMsgTreeLista(&arvore);
  }
  processo->SetMsgTreeExibir(false);
  for (const auto& [alias, valor] : valores)
    if (processo->Params().TemParam(alias)) processo->SetControlValues(alias, valor);
  processo->Executar();
  const std::string texto = nuvem ? std::string(no) : std::string(ApararEspacos(arvore.EmTexto()));
  if (Linhas(texto) > 2) avisos.AddInformacao(texto);
}

void LimparDebitosFGTS(const TnPeriodoExcluido& p, TnAviso& avisos) {
  if (p.tipo == kTipoComplementar && p.tipoDcto == kDctoDiferencaFolha) return;
  const bool reclamatoria =
      (p.tipo == kTipoComplementar || p.tipo == kTipoAgrupador) && p.tipoDcto == kDctoReclamatoria;
  RodarLimpeza(kClasseLimparDebitoFGTSInt, kNoDebitosEmpresaFGTS,
               {{"pDataInicial", TextoData(p.dataInicialFolha)},
                {"pDataFinal", TextoData(p.dataFinalFolha)},
                {"pCodigoEmpresa", std::to_string(p.empresa)},
                {"pCodigoPerCalculo", std::to_string(p.periodo)},
                {"pTipoFGTS", reclamatoria ? "5" : "1;3"},
                {"pCodigoGrupoProc", ""},
                {"pValorMinimo", ""},
                {"pValorMaximo", ""},
                {"pCodigoGrupoImposto", ""},
                {"pCodigoImposto", ""},
                {"pVariacaoImposto", ""},
                {"pCodigoFPAS", ""}},
               avisos);
}

void LimparDebitosGPS(TnDMConexao& conexao, const TnPeriodoExcluido& p, TnAviso& avisos) {
  TnData inicio = p.dataInicialFolha, fim = p.dataFinalFolha;
  std::string tipos = p.tipo == kTipoMensal ? "1" : p.tipo == kTipoComplementar ? "9;10" : "";
  if (p.tipo == kTipoAgrupador) {
    tipos = "9";
    auto outras =
        conexao.Abrir(kTextoOutrasInformacoes, {{"CODIGOEMPRESA", p.empresa}, {"CODIGOPERCALCULO", p.periodo}});
    if (!outras->IsEmpty()) {
      inicio = Data(outras->Fields(0).Valor());
      fim = Data(outras->Fields(1).Valor());
    }
  }
  // Types without GPS kinds of their own generate no company GPS debts: the
  // clearing refuses an empty kind, so it is not run for them.
  if (tipos.empty()) return;
  const bool comPeriodo = p.tipo == kTipoComplementar || p.tipo == kTipoAgrupador;
  RodarLimpeza(kClasseLimparDebitoGPSEmpresa, kNoDebitosEmpresa,
               {{"pDataInicial", TextoData(inicio)},
                {"pDataFinal", TextoData(fim)},
                {"pCodigoEmpresa", std::to_string(p.empresa)},
                {"pTipoGPS1", tipos},
                {"pCodigoPerCalculo", comPeriodo ? std::to_string(p.periodo) : std::string()},
                {"pCodigoGrupoProc", ""},
                {"pCodigoEstab", ""},
                {"pValorMinimo", ""},
                {"pValorMaximo", ""},
                {"pCodigoGrupoImposto", ""},
                {"pCodigoImposto", ""},
                {"pVariacaoImposto", ""}},
               avisos);
  AtualizarDM(kClasseDebitoGPSEmpresa);
}

// A collective-agreement period: its complementary terminations and the
// payroll debts of every complementary period it groups, with bound values.
void LimparComplementosDissidio(TnDMConexao& conexao, const TnPeriodoExcluido& p) {
  if (p.tipo != kTipoAgrupador || p.sindDissidio <= 0) return;
  auto complementares = conexao.Abrir(kTextoComplementaresDissidio, {{"PCODIGOEMPRESA", p.empresa},
                                                                     {"PCODIGOSINDDISSDIOEMP", p.sindDissidio},
                                                                     {"PCODIGOPERCALCULOAGRUPADOR", p.periodo},
                                                                     {"CODIGOTIPOCALC", kTipoComplementar}});
  if (complementares->IsEmpty()) return;
  TConvBlockCommand bloco(conexao);
  const TnParametros acordo{{"pCodigoEmpresa", p.empresa}, {"pCodigoSindDissidioEmp", p.sindDissidio}};
  bloco.Adicionar(
      "DELETE FROM RESCISAO WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOSINDDISSIDIOEMP = :pCodigoSindDissidioEmp "
      "AND COMPLEMENTAR > 1",
      acordo);
  bloco.Adicionar(
      "UPDATE RESCISAO SET CODIGOSINDDISSIDIOEMP = NULL WHERE CODIGOEMPRESA = :pCodigoEmpresa AND "
      "CODIGOSINDDISSIDIOEMP = :pCodigoSindDissidioEmp AND COMPLEMENTAR = 1 AND TIPORESCISAO = 1",
      acordo);
  for (; !complementares->Eof(); complementares->Next())
    bloco.Adicionar(
        "DELETE FROM DEBITOFOLHA WHERE DEBITOFOLHA.CODIGOPERCALCULO = :pCodigoPerCalculo AND "
        "DEBITOFOLHA.CODIGOEMPRESA = :pCodigoEmpresa",
        {{"pCodigoPerCalculo", complementares->Fields(0).Valor()}, {"pCodigoEmpresa", p.empresa}});
  try {
    bloco.ExecutarTodos();
  } catch (const std::exception&) {
    // The block rolled transaction 1 back already.
    throw std::runtime_error(kMsgDebitosFolhaAcumulados);
  }
}

void ExcluirResultadosDoPeriodo(TnDMConexao& conexao, int empresa, int periodo) {
  const TnParametros chave{{"CodigoEmpresa", empresa}, {"CodigoPerCalculo", periodo}};
  for (const char* tabela : kTabelasDoPeriodo)
    conexao.Executar(std::string("DELETE FROM ") + tabela +
                         " WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOPERCALCULO = :CodigoPerCalculo",
                     chave);
}

}  // namespace

TnPeriodoExcluido TnPeriodoExcluido::DaLinha(const TnClientDataSet& ds) {
  return Ler([&ds](const char* campo) { return ds.FieldByName(campo).Valor(); });
}

TnPeriodoExcluido TnPeriodoExcluido::DoDelta(const TnDelta& delta) {
  return Ler([&delta](const char* campo) { return PegarValorDelta(delta, campo); });
}

std::string ListaRescisoesPeriodo(TnDMConexao& conexao, const TnPeriodoExcluido& p,
                                  std::unique_ptr<TnClientDataSet>& cursor) {
  const TnParametros parametros{{"pCodigoEmpresa", p.empresa}, {"pCodigoPerCalculo", p.periodo}};
  if (!cursor)
    cursor = ExecutarSQL(conexao, TnRuvConstSqlPeriodoCalculo::GetSelectRescisoesPeriodoCalculo(), parametros);
  else
    RefreshSQL(*cursor, parametros);
  std::set<int> vistos;
  std::string lista;
  for (cursor->First(); !cursor->Eof(); cursor->Next()) {
    const int contrato = Inteiro(cursor->FieldByName("CODIGOFUNCCONTR").Valor());
    if (!vistos.insert(contrato).second) continue;
    if (!lista.empty()) lista += '\r';
    lista += std::to_string(contrato) + " " + cursor->FieldByName("NOMEFUNC").ComoString();
  }
  return lista;
}

void ChecarExclusaoPeriodo(TnDMConexao& conexao, const TnPeriodoExcluido& p,
                           std::unique_ptr<TnClientDataSet>& cursorRescisoes) {
  // 1. The host keeps no task tracking: no settlement filters to clear.
  // 2. The competence's remuneration already went out.
  {
    TnRuvUtilPeriodoCalculoAlertaExclusaoEventoRemuneracao alerta(conexao);
    alerta.CodigoEmpresa = p.empresa;
    alerta.Compet = p.compet;
    alerta.CodigoTipoCalc = p.tipo;
    alerta.ExecutarVerificacao();
    if (alerta.Cancelado()) Abort();
  }
  // 3. Terminations inside the period or the periods it groups.
  const std::string lista = ListaRescisoesPeriodo(conexao, p, cursorRescisoes);
  if (!lista.empty()) {
    if (p.tipo == kTipoAgrupador) {
      nShowMessage(std::string(kMsgVinculadoRescisoes) + "\r\r" + lista);
      Abort();
    }
    if (nMessageDlg(std::string(kPergRescisoesNaCompetencia) + lista, TnTipoDialogo::Confirmacao, {"Sim", "Não"}, 0) !=
        0)
      Abort();
  }
  // 4. A termination calculated in the period.
  if (!PegarValorCampo(conexao, "RESCISAO", "CODIGOPERCALCULO",
                       "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOPERCALCULO = :CODIGOPERCALCULO",
                       {{"CODIGOEMPRESA", p.empresa}, {"CODIGOPERCALCULO", p.periodo}})
           .EhNulo())
    throw std::runtime_error(kMsgVinculadoRescisoes);
  // 5. A period grouped under another goes with its grouping period.
  if (p.agrupador != 0) throw std::runtime_error(kMsgVinculadoAgrupador);
  // 6. The competence's income-tax debts with credits linked to them.
  auto creditos = conexao.Abrir(kTextoCreditosVinculados, {{"pCodigoEmpresa", p.empresa}, {"pCompetencia", p.compet}});
  if (!creditos->IsEmpty() && Inteiro(creditos->Fields(0).Valor()) > 0)
    throw std::runtime_error(kMsgCreditosVinculados);
  // 7. Later periods already calculated.
  const TnData anterior = p.dataPgtoDiret.EhZero() ? p.dataPgto : std::min(p.dataPgto, p.dataPgtoDiret);
  if (!PodeInserirAlterarExcluirCalcular(conexao, p.empresa, p.periodo, p.tipo, p.tipoDcto, p.compet, anterior, p.seq))
    throw std::runtime_error(kMsgPeriodosSuperioresCalculados);
  // 8. The competence's remuneration events go with any of its periods.
  if (!TnRuveSocialGravarEventoS1200::PegarEventoRemuneracaoCompetencia(conexao, p.empresa, p.compet,
                                                                        "CODIGOESOCIALTRANSACAO")
           .EhNulo() &&
      PegarPeriodoCalculoCompet(conexao, p.empresa, p.compet, p.periodo) != 0 &&
      nMessageDlg(kPergExcluirEventosESocial, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    Abort();
}

void LimparPeriodoExcluido(TnDMConexao& conexao, const TnPeriodoExcluido& p, TnAviso& avisos) {
  const TnParametros periodo{{"CodigoEmpresa", p.empresa}, {"CodigoPerCalculo", p.periodo}};
  const TnParametros competencia{{"pCodigoEmpresa", p.empresa}, {"pCompetencia", p.compet}};
  EmTransacao(conexao, [&] {
    LimparDebitosFGTS(p, avisos);
    TnRuvUtilImpostoFederal::ExcluirDebitosImpostoFGTSNormalCalculoPatronal(
        conexao, p.empresa, p.compet, kImpostoFGTSPatronal, kVariacaoFGTSPatronal);
    LimparDebitosGPS(conexao, p, avisos);
    LimparComplementosDissidio(conexao, p);
    payroll::TnFiltroDebitoFolha debitos;
    debitos.empresa = p.empresa;
    debitos.codigoPerCalculo = p.periodo;
    payroll::LimparDebitoFolha(debitos);
    conexao.Executar(
        "Delete from SequenciaProcessosExec where CodigoEmpresa = :pCodigoEmpresa and Competencia = :pCompetencia",
        competencia);
    // The variable entries are kept for a period created again.
    const std::vector<TnAgrupado> agrupados = PeriodosAgrupados(conexao, p);
    SalvarEventosVariaveis(conexao, p.empresa, p.periodo, p.tipo, p.compet, p.dataPgto);
    for (const TnAgrupado& a : agrupados)
      SalvarEventosVariaveis(conexao, p.empresa, a.periodo, a.tipo, a.compet, a.dataPgto);
    AtualizarStatusECalcPerCalculoVale(conexao, p.empresa, p.periodo);
    for (const TnAgrupado& a : agrupados) AtualizarStatusECalcPerCalculoVale(conexao, p.empresa, a.periodo);
    // What the calculation wrote under the period and the periods it
    // groups: codes are reused, and a new period must start clean.
    ExcluirResultadosDoPeriodo(conexao, p.empresa, p.periodo);
    for (const TnAgrupado& a : agrupados) ExcluirResultadosDoPeriodo(conexao, p.empresa, a.periodo);
    conexao.Executar(
        "delete from funcpercalculo where CodigoEmpresa = :CodigoEmpresa and exists (select 1 from PERIODOCALCULO "
        "where CodigoEmpresaAGRUPADOR = :CodigoEmpresa and CODIGOPERCALCULOAGRUPADOR = :CodigoPerCalculo and "
        "PeriodoCalculo.CodigoPerCalculo = funcpercalculo.CodigoPerCalculo)",
        periodo);
    conexao.Executar(
        "delete from periodocalculo where CodigoEmpresaAGRUPADOR = :CodigoEmpresa and CODIGOPERCALCULOAGRUPADOR = "
        ":CodigoPerCalculo",
        periodo);
    conexao.Executar(
        "delete from funcpercalculo where CodigoEmpresa = :CodigoEmpresa and CODIGOPERCALCULO = :CodigoPerCalculo",
        periodo);
    // Generated keys begin "RUV-": the prefix, not any key holding the text.
    conexao.Executar(
        "delete from DebitoFederal where CODIGOEMPRESA = :pCodigoEmpresa and DATALCTOCTR = :pCompetencia and "
        "CHAVEORIGEM like 'RUV-IRRF%'",
        competencia);
    conexao.Executar(
        "delete from DebitoFederal where CODIGOEMPRESA = :pCodigoEmpresa and DATALCTOCTR = :pCompetencia and "
        "CHAVEORIGEM like 'RUV-PIS%'",
        competencia);
    conexao.Executar(
        "delete from DebitoSindical where CODIGOEMPRESA = :pCodigoEmpresa and DATALCTOCTR = :pCompetencia and "
        "CHAVEORIGEM like 'RUV-GRCS%'",
        competencia);
    if (p.tipo != kTipoDifSalariais && p.tipo != kTipoComplementar && p.tipo != kTipoAgrupador) {
      const TnParametros sindical{{"pCodigoEmpresa", p.empresa}, {"pCompet", p.compet}};
      conexao.Executar("Delete from CalcContrSind where CodigoEmpresa = :pCodigoEmpresa and Compet = :pCompet",
                       sindical);
      conexao.Executar(
          "update CalcContrSind set CompetPgto = null where CodigoEmpresa = :pCodigoEmpresa and CompetPgto = :pCompet",
          sindical);
    }
    const std::string intermitente = PegarSQLLimparPeridoCalculoHistIntermitente(false);
    conexao.Executar(intermitente, periodo);
    for (const TnAgrupado& a : agrupados)
      conexao.Executar(intermitente, {{"CodigoEmpresa", p.empresa}, {"CodigoPerCalculo", a.periodo}});
    // 12. No task tracking here: no settlement filter to add.
  });
}

void DesmarcarEnvioESocialPeriodo(TnDMConexao& conexao, const TnPeriodoExcluido& p) {
  const TnParametros chave{{"PCODIGOEMPRESA", p.empresa}, {"PCODIGOPERCALCULO", p.periodo}};
  conexao.Executar(kTextoImportacoesAgrupados, chave);
  ExecutarSQLDireto(conexao, kSQLFuncPerCalculoUpd, chave);
  {
    TnRuveSocialMarcasS1210 s1210(conexao, "", TnData(), 0, true);
    s1210.AtualizarFuncPerCalculoEnviadaEsocial(p.empresa, p.compet, 0, "");
    s1210.ExecutarComandoBloco();
  }
  {
    TnRuveSocialGravarEventoS1200 s1200(conexao, "", TnData(), 0, true);
    s1200.AtualizarFuncPerCalculoEnviadaEsocial(p.empresa, p.compet, 0, "");
    s1200.AtualizarTerceiroPgtoEnviadaEsocial(p.empresa, p.compet, 0, kTodosCPF);
    s1200.ExecutarComandoBloco();
  }
  {
    TnRuveSocialMarcasS1210 s1210(conexao, "", TnData(), 0, true);
    s1210.AtualizarTerceiroPgtoEnviadaEsocial(p.empresa, p.compet, 0, kTodosCPF);
    s1210.ExecutarComandoBloco();
  }
}

void ReabrirCompetenciaPeriodoExcluido(TnDMConexao& conexao, const TnPeriodoExcluido& p) {
  if (p.compet.EhZero()) return;
  const TnData compet =
      CompetenciaESocialPeriodo(p.tipo, p.tipoDcto, p.compet, p.dataPgto.EhZero() ? p.compet : p.dataPgto);
  TnRuveSocialGravarEventoS1298::ExcluirEventosPeriodicosCompetencia(conexao, p.empresa, compet.InicioDoMes(),
                                                                     IndApuracaoPeriodo(p.tipo));
}

// ---------------------------------------------------------------- the module's delete

TnExclusaoPeriodoCalculo::TnExclusaoPeriodoCalculo(TnRuvDMPeriodoCalculo& dm) : dm_(dm) {}
TnExclusaoPeriodoCalculo::~TnExclusaoPeriodoCalculo() = default;

void TnExclusaoPeriodoCalculo::AntesDeExcluir(const std::string& titulo) {
  if (dm_.Importacao()) return;
  const std::string pergunta = dm_.PerguntaExclusao(titulo);
  if (nMessageDlg(pergunta, TnTipoDialogo::Confirmacao) != 0) Abort();
  ChecarExclusaoPeriodo(dm_.Contexto().Conexao(), TnPeriodoExcluido::DaLinha(dm_.nClientDataSet()), cursorRescisoes_);
}

void TnExclusaoPeriodoCalculo::ExcluirNaTransacao(const TnDelta& delta) {
  aplicada_ = false;
  TnDMConexao& conexao = dm_.Contexto().Conexao();
  const TnPeriodoExcluido periodo = TnPeriodoExcluido::DoDelta(delta);
  TnAviso avisos;
  try {
    LimparPeriodoExcluido(conexao, periodo, avisos);
    DesmarcarEnvioESocialPeriodo(conexao, periodo);
  } catch (...) {
    avisos.Listar();
    throw;
  }
  avisos.Listar();
}

void TnExclusaoPeriodoCalculo::DepoisDeExcluirLinha(const TnDelta& delta) {
  ReabrirCompetenciaPeriodoExcluido(dm_.Contexto().Conexao(), TnPeriodoExcluido::DoDelta(delta));
  aplicada_ = true;
}

// The grid already shows the row gone (its change log is merged once the
// apply commits).
void TnExclusaoPeriodoCalculo::DepoisDeConfirmar() {
  if (!aplicada_) return;
  aplicada_ = false;
  if (dm_.Cloud() || EhCloud()) return;
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.IsEmpty() && !ds.EmEdicao())
    selecaoperiodocalculo::SelecionarPeriodo(dm_, dm_.EmpresaAtiva(), InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO")),
                                             false);
  ReconfigurarDM("CODIGOPERCALCULO");
}

void TnExclusaoPeriodoCalculo::Descartar() { cursorRescisoes_.reset(); }

}  // namespace corvane
