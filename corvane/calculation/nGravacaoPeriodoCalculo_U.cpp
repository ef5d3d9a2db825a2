#include "nGravacaoPeriodoCalculo_U.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "nBackupPeriodoCalculo_U.h"
#include "nEntradasGrupoPeriodoCalculo_U.h"
#include "nRuvCursorTabelasSemFeriados_U.h"
#include "nRuvDMPeriodoCalculo_U.h"
#include "nSelecaoPeriodoCalculo_U.h"
#include "nStatusPeriodoCalculo_U.h"
#include "nValidacaoPeriodoCalculo_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nInsercaoCodigoLivre_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasPeriodoCalculo_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"
#include "platform/payroll/rules/nSelecaoPeriodo_U.h"
#include "platform/payroll/rules/nSingletonCursorPeriodoCalculo_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

const char* const kTextoPeriodoCalculoIns =
    "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
    "DATAFINALFOLHA, DATAINICIALPONTO, DATAFINALPONTO, DATAINICIALVT, DATAFINALVT, DATAPGTO, CODIGOEMPRESACOMPL, "
    "CODIGOPERCALCCOMPL, TIPODCTOCOMPL, DATAPGTODIRET, SEQ, CODIGOEMPRESAAGRUPADOR, CODIGOPERCALCULOAGRUPADOR, "
    "TIPOINTEGRACAO, POSSUIPARCELAMENTO, TIPOREGRATRIBCOMPL, CODIGOSINDDISSIDIOEMP) VALUES (:CodigoEmpresa, "
    ":CodigoPerCalculo, :CodigoTipoCalc, :Compet, :DataInicialFolha, :DataFinalFolha, :DataInicialPonto, "
    ":DataFinalPonto, :DataInicialVT, :DataFinalVT, :DataPgto, :CodigoEmpresaCompl, :CodigoPerCalcCompl, "
    ":TipoDctoCompl, :DataPgtoDiret, :SEQ, :CodigoEmpresaAgrupador, :CODIGOPERCALCULOAGRUPADOR, :TipoIntegracao, "
    ":PossuiParcelamento, :TipoRegraTribCompl, :CodigoSindDissidioEmp)";

namespace {

constexpr int kMaxDiasFolha = 31;
constexpr int kTipoCalcMensalGravacao = 1;
constexpr int kTipoDctoReclamatoriaGravacao = 3;

// The employees' location statement; %s is the directors' condition.
constexpr const char* kTextoOrganogramaPgto =
    "SELECT CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DIAPGTOMENSAL, DIAPGTOADTOSAL, DIAPGTO13ADTO, DIAPGTO13INTEG "
    "FROM ORGANOGRAMA WHERE CODIGOEMPRESA = :pCODIGOEMPRESA AND TIPOCONTA = 2 ORDER BY CODIGOEMPRESA, CODIGOESTAB, "
    "CLASSIFORGAN";
constexpr const char* kTextoFuncionariosPeriodoAntes =
    "SELECT FP.CODIGOEMPRESA, FP.CodigoFuncContr, FL.CODIGOESTAB, FL.CLASSIFORGAN FROM FUNCPERCALCULO FP JOIN "
    "FUNCLOCAL FL ON FP.CODIGOEMPRESA = FL.CODIGOEMPRESA AND FP.CodigoFuncContr = FL.CodigoFuncContr JOIN "
    "FUNCCONTRATO F ON FP.CODIGOEMPRESA = F.CODIGOEMPRESA AND FP.CodigoFuncContr = F.CodigoFuncContr WHERE "
    "FP.CODIGOEMPRESA = :pCODIGOEMPRESA AND FP.CODIGOPERCALCULO = :pCODIGOPERCALCULO AND F.CODIGOTIPOCONTR ";
const std::string kTextoFuncionariosPeriodoDepois =
    " AND " + CondicaoVigente({.tabela = "FUNCLOCAL",
                               .coluna = "DATATRANSF",
                               .linha = "FL",
                               .sub = "FF",
                               .chaves = ChavesContrato("FL")});
constexpr const char* kTextoFuncPerCalculoUpdGravacaoPeriodoCalculo =
    "UPDATE FUNCPERCALCULO SET DATAPGTOFOLHA = :pDATAPGTO WHERE CODIGOEMPRESA = :pCODIGOEMPRESA AND "
    "CODIGOPERCALCULO = :pCODIGOPERCALCULO AND CodigoFuncContr = :pCodigoFuncContr AND DATAPGTOFOLHA = "
    ":pDATAPGTOFOLHA";
constexpr const char* kTextoExcluirParcelamento =
    "DELETE FROM PERIODOCALCULOPARC WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOPERCALCULO = :CODIGOPERCALCULO ";

int InteiroOu(const TnValor& v, int padrao) { return v.EhNulo() ? padrao : v.ComoInteger(); }

TnData DataOuZero(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }

// The unit's own payment day for the period's type.
const char* ColunaDiaPagamento(int codigoTipoCalc) {
  switch (codigoTipoCalc) {
    case kTipoCalcAdiantamento: return "DIAPGTOADTOSAL";
    case kTipoCalcAdiantamento13: return "DIAPGTO13ADTO";
    case kTipoCalc13Integral: return "DIAPGTO13INTEG";
    default: return "DIAPGTOMENSAL";
  }
}

bool ValorAlterado(const TnDelta& delta, const char* campo) {
  const int i = delta.IndiceCampo(campo);
  if (i < 0) return false;
  const TnValor antes = delta.OldValue(i);
  const TnValor depois = delta.NewValue(i);
  if (antes.EhNulo() || depois.EhNulo()) return antes.EhNulo() != depois.EhNulo();
  return antes.ComoString() != depois.ComoString();
}

// A value of the delta, or a typed null for the insert.
void Parametro(TnParametros& p, const char* nome, const TnValor& valor, TnTipoCampo tipo) {
  if (valor.EhNulo())
    p.Nulo(nome, tipo);
  else
    p.Tipado(nome, valor, tipo);
}

std::string Empresa(int codigo) { return "Empresa: " + std::to_string(codigo); }

// The message's argument in place of its marker ("%0:s").
std::string Preencher(std::string texto, std::string_view marca, std::string_view valor) {
  const std::size_t pos = texto.find(marca);
  if (pos != std::string::npos) texto.replace(pos, marca.size(), valor);
  return texto;
}

}  // namespace

std::string MensagemMaisDe32Dias(std::string_view quais) {
  return Preencher(kFmtMaisDe32Dias, "%0:s", quais);
}

std::string MensagemErroEmpresa(int empresa, std::string_view erro) {
  return Preencher(Preencher(kFmtErroEmpresa, "%0:d", std::to_string(empresa)), "%1:s", erro);
}

std::string MensagemErrosDuplicacao(std::string_view lista) {
  return Preencher(kFmtErrosDuplicacao, "%0:s", "\r\n" + std::string(lista) + "\r\n");
}

// ---------------------------------------------------------------- before the write

void ChecarDatasPeriodo(const TnValor& dataInicialFolha, const TnValor& dataFinalFolha, const TnValor& dataPgto) {
  if (dataInicialFolha.EhNulo()) return;
  const TnData inicio = dataInicialFolha.ComoData();
  if (!dataPgto.EhNulo() && dataPgto.ComoData() < inicio) throw EnField("DATAPGTO", kMsgPgtoAntesDoInicio);
  if (dataFinalFolha.EhNulo()) return;
  const TnData fim = dataFinalFolha.ComoData();
  if (!(inicio < fim)) throw EnField("DATAFINALFOLHA", kMsgDataFinalMenorInicial);
  if (fim.Dias() - inicio.Dias() > kMaxDiasFolha) throw EnField("DATAFINALFOLHA", MensagemMaisDe32Dias(kTextoDaFolha));
}

bool PeriodoJaCalculado(TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo) {
  return !PegarValorCampo(conexao, "FUNCPERCALCULO", "CODIGOPERCALCULO",
                          "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOPERCALCULO = :CODIGOPERCALCULO",
                          {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOPERCALCULO", codigoPerCalculo}})
              .EhNulo();
}

// No setting of this host lifts the lock: it always applies.
void ChecarPagamentoPeriodoCalculado(TnDMConexao& conexao, const TnDelta& delta) {
  if (!ValorAlterado(delta, "DATAPGTO") && !ValorAlterado(delta, "DATAPGTODIRET")) return;
  const int i = delta.IndiceCampo("CODIGOPERCALCULO");
  const TnValor periodo = i < 0 ? TnValor() : delta.OldValue(i);
  if (periodo.EhNulo()) return;
  if (PeriodoJaCalculado(conexao, PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger(), periodo.ComoInteger()))
    throw std::runtime_error(kMsgPeriodoJaCalculado);
}

// ---------------------------------------------------------------- employees' payment date

void AtualizarDataPagamentoFuncionarios(TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo,
                                        int codigoTipoCalc, int tipo, TnData novaData, TnData dataAnterior) {
  conexao.StartTransaction(1);
  try {
    auto organograma = ExecutarSQL(conexao, kTextoOrganogramaPgto, {{"pCODIGOEMPRESA", codigoEmpresa}});
    const std::string diretores = tipo == 1 ? "in(2,8)" : " not in(2,8)";
    auto funcionarios =
        ExecutarSQL(conexao, std::string(kTextoFuncionariosPeriodoAntes) + diretores + kTextoFuncionariosPeriodoDepois,
                    {{"pCODIGOEMPRESA", codigoEmpresa}, {"pCODIGOPERCALCULO", codigoPerCalculo}});
    const char* coluna = ColunaDiaPagamento(codigoTipoCalc);
    for (funcionarios->First(); !funcionarios->Eof(); funcionarios->Next()) {
      const TnValores dia = organograma->Lookup(
          "CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN",
          {funcionarios->FieldByName("CODIGOEMPRESA").Valor(), funcionarios->FieldByName("CODIGOESTAB").Valor(),
           funcionarios->FieldByName("CLASSIFORGAN").Valor()},
          coluna);
      if (dia.empty() || !dia[0].EhNulo()) continue;
      conexao.Executar(kTextoFuncPerCalculoUpdGravacaoPeriodoCalculo, {{"pDATAPGTO", novaData},
                                                 {"pCODIGOEMPRESA", codigoEmpresa},
                                                 {"pCODIGOPERCALCULO", codigoPerCalculo},
                                                 {"pCodigoFuncContr", funcionarios->FieldByName("CODIGOFUNCCONTR").Valor()},
                                                 {"pDATAPGTOFOLHA", dataAnterior}});
    }
    conexao.Commit(1);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw std::runtime_error(kMsgErroAtualizarDataPgto);
  }
}

// ---------------------------------------------------------------- creation for a group

std::string ListaEmpresasPeriodo(TnDMConexao& conexao, bool interativo, int codigoGrupoProc,
                                 std::string_view empresasDigitadas, int empresaDaLinha) {
  if (!interativo) return empresaDaLinha > 0 ? std::to_string(empresaDaLinha) : std::string();
  const std::string lista = EmpresasGrupoCalculo(conexao, codigoGrupoProc, ApararEspacos(empresasDigitadas));
  return std::string(ApararEspacos(lista));
}

std::string SQLEmpresasCandidatas(std::string_view lista, int tipoCon) {
  LerIntervalo(lista);  // refuses anything but codes and ranges
  return " select e.CodigoEmpresa, pc.CodigoPerCalculo, pc.Compet, pc.CodigoTipoCalc, pc.DataInicialFolha from "
         "Estab es, Empresa e left outer join PeriodoCalculo pc on e.CodigoEmpresa = pc.CodigoEmpresa where " +
         FilterInterval("e.CodigoEmpresa", lista, false, kInclusaoInteiro, tipoCon) +
         " and e.CodigoEmpresa <> :pEMPRESAATIVA and e.CodigoEmpresa = es.CodigoEmpresa and es.CodigoEstab = 1 "
         "and (((es.DataInicioAtiv is null or es.DataInicioAtiv <= pc.DataInicialFolha) "
         "and (es.DataEncerAtiv is null or es.DataEncerAtiv >= pc.DataInicialFolha)) "
         "or pc.DataInicialFolha is null) order by 1, 2, 3, 4";
}

TnParametros ParametrosInsercaoPeriodo(const TnDelta& delta) {
  const auto v = [&delta](const char* campo) { return PegarValorDelta(delta, campo); };
  TnParametros p;
  Parametro(p, "CodigoEmpresa", v("CODIGOEMPRESA"), TnTipoCampo::SmallInt);
  Parametro(p, "CodigoPerCalculo", v("CODIGOPERCALCULO"), TnTipoCampo::SmallInt);
  Parametro(p, "CodigoTipoCalc", v("CODIGOTIPOCALC"), TnTipoCampo::SmallInt);
  Parametro(p, "Compet", v("COMPET"), TnTipoCampo::Date);
  Parametro(p, "DataInicialFolha", v("DATAINICIALFOLHA"), TnTipoCampo::Date);
  Parametro(p, "DataFinalFolha", v("DATAFINALFOLHA"), TnTipoCampo::Date);
  for (const char* nome : {"DataInicialPonto", "DataFinalPonto", "DataInicialVT", "DataFinalVT"})
    p.Nulo(nome, TnTipoCampo::Date);
  Parametro(p, "DataPgto", v("DATAPGTO"), TnTipoCampo::Date);
  Parametro(p, "CodigoEmpresaCompl", v("CODIGOEMPRESACOMPL"), TnTipoCampo::SmallInt);
  p.Tipado("CodigoPerCalcCompl", InteiroOu(v("CODIGOPERCALCCOMPL"), 0), TnTipoCampo::SmallInt);
  Parametro(p, "TipoDctoCompl", v("TIPODCTOCOMPL"), TnTipoCampo::SmallInt);
  Parametro(p, "DataPgtoDiret", v("DATAPGTODIRET"), TnTipoCampo::Date);
  p.Tipado("SEQ", InteiroOu(v("SEQ"), 0), TnTipoCampo::SmallInt);
  Parametro(p, "CodigoEmpresaAgrupador", v("CODIGOEMPRESAAGRUPADOR"), TnTipoCampo::SmallInt);
  Parametro(p, "CODIGOPERCALCULOAGRUPADOR", v("CODIGOPERCALCULOAGRUPADOR"), TnTipoCampo::SmallInt);
  Parametro(p, "TipoIntegracao", v("TIPOINTEGRACAO"), TnTipoCampo::SmallInt);
  // CHAR(1) in the table: its digit.
  p.Tipado("PossuiParcelamento", std::to_string(InteiroOu(v("POSSUIPARCELAMENTO"), 0)), TnTipoCampo::FixedChar);
  Parametro(p, "TipoRegraTribCompl", v("TIPOREGRATRIBCOMPL"), TnTipoCampo::SmallInt);
  Parametro(p, "CodigoSindDissidioEmp", v("CODIGOSINDDISSIDIOEMP"), TnTipoCampo::Integer);
  return p;
}

namespace {

// Checks c may get the period; the failures go to the list.
bool EmpresaPodeReceberPeriodo(TnDMConexao& conexao, int c, const TnDelta& delta, std::vector<std::string>& erros) {
  const auto v = [&delta](const char* campo) { return PegarValorDelta(delta, campo); };
  const int codigo = v("CODIGOPERCALCULO").ComoInteger();
  if (PegarTemRegistro(conexao, "PERIODOCALCULO", "CODIGOPERCALCULO",
                       "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOPERCALCULO = :CODIGOPERCALCULO",
                       {{"CODIGOEMPRESA", c}, {"CODIGOPERCALCULO", codigo}})) {
    erros.push_back(MensagemErroEmpresa(c, kMsgCodigoPeriodoJaExiste));
    return false;
  }
  bool pode = true;
  const int tipo = InteiroOu(v("CODIGOTIPOCALC"), 1);
  const TnData compet = DataOuZero(v("COMPET"));
  const TnData pgto = DataOuZero(v("DATAPGTO"));
  const TnData pgtoDiret = DataOuZero(v("DATAPGTODIRET"));
  const TnData anterior = pgtoDiret.EhZero() ? pgto : std::min(pgto, pgtoDiret);
  if (!PodeInserirAlterarExcluirCalcular(conexao, c, codigo, tipo, InteiroOu(v("TIPODCTOCOMPL"), 0), compet, anterior,
                                         InteiroOu(v("SEQ"), 0))) {
    erros.push_back(Empresa(c) + kMsgEmpresaCompetenciaFechada);
    erros.push_back(Empresa(c) + kMsgEmpresaPgtoMaiorQueUltimo);
    pode = false;
  }
  if (tipo == kTipoCalcMensalGravacao) {
    const TnData mes = compet.InicioDoMes();
    const auto foraDoMes = [compet](TnData d) { return !d.EhZero() && !PagoNoMesOuNoSeguinte(d, compet); };
    if (foraDoMes(pgto)) {
      erros.push_back(Empresa(c) + ". " + kMsgDataPgtoForaDoMes);
      pode = false;
    }
    if (foraDoMes(pgtoDiret)) {
      erros.push_back(Empresa(c) + ". " + kMsgDataPgtoDiretForaDoMes);
      pode = false;
    }
    const TnValor dentroDoMes =
        PegarValorCampo(conexao, "CFGEMPRESARUV", "PGTOFOLHAMENSALADTO", "CODIGOEMPRESA = :CODIGOEMPRESA",
                        {{"CODIGOEMPRESA", c}});
    if (!dentroDoMes.EhNulo() && !pgto.EhZero()) {
      if (dentroDoMes.ComoString() == "1" && pgto.InicioDoMes() != mes) {
        erros.push_back(Empresa(c) + kMsgEmpresaPgtoMesmoMes);
        pode = false;
      } else if (dentroDoMes.ComoString() != "1" && pgto.InicioDoMes() != mes.SomarMeses(1)) {
        erros.push_back(Empresa(c) + kMsgEmpresaPgtoMesSeguinte);
        pode = false;
      }
    }
  }
  return pode;
}

bool ExcecaoQueInterrompe(const std::exception& e) {
  return dynamic_cast<const EAbort*>(&e) || dynamic_cast<const EnPerguntaSemResposta*>(&e);
}

std::string Juntar(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const std::string& l : linhas) texto += (texto.empty() ? "" : "\r\n") + l;
  return texto;
}

}  // namespace

bool CriarPeriodosGrupo(TnRuvDMPeriodoCalculo& dm, const TnDelta& delta, std::string_view lista, int empresaAtiva,
                        bool permiteErro, std::string& mensagemErro) {
  TnDMConexao& conexao = dm.Contexto().Conexao();
  const std::string sql = SQLEmpresasCandidatas(lista, conexao.PegarTipoCon());
  TnParametros insercao = ParametrosInsercaoPeriodo(delta);
  const auto v = [&delta](const char* campo) { return PegarValorDelta(delta, campo); };
  const int tipo = InteiroOu(v("CODIGOTIPOCALC"), 1);
  const TnData compet = DataOuZero(v("COMPET"));
  const TnData fronteira =
      DataOuZero(v(dm.FlagCadastroRetroativo() == -1 ? "DATAFINALFOLHA" : "DATAINICIALFOLHA"));
  const bool temComplementado = InteiroOu(v("CODIGOPERCALCCOMPL"), 0) != 0;
  const bool temAgrupador = !v("CODIGOEMPRESAAGRUPADOR").EhNulo();

  mensagemErro.clear();
  std::vector<std::string> erros;
  try {
    auto candidatas = ExecutarSQL(conexao, sql, {{"pEMPRESAATIVA", empresaAtiva}});
    TnFraProgresso progresso;
    progresso.MostrarSimples();
    progresso.MostrarTexto(kMsgInserindoPeriodos);
    progresso.ConfigurarProgressoTotal(candidatas->RecordCount());
    int anterior = 0;
    for (candidatas->First(); !candidatas->Eof(); candidatas->Next()) {
      progresso.IncProgressoTotal();
      const int c = candidatas->FieldByName("CODIGOEMPRESA").ComoInteger();
      if (c == anterior) continue;
      anterior = c;
      try {
        if (!EmpresaPodeReceberPeriodo(conexao, c, delta, erros)) continue;
        dm.Proposta().VerificarConflitoPeriodo(c, compet, tipo);
        dm.Proposta().SugerirDatasPeriodo(c, tipo, compet, fronteira, true);
        insercao.Tipado("CodigoEmpresa", c, TnTipoCampo::SmallInt);
        if (temComplementado)
          insercao.Tipado("CodigoEmpresaCompl", c, TnTipoCampo::SmallInt);
        else
          insercao.Nulo("CodigoEmpresaCompl", TnTipoCampo::SmallInt);
        // The grouping period is one of c's own, as the complemented one.
        if (temAgrupador) insercao.Tipado("CodigoEmpresaAgrupador", c, TnTipoCampo::SmallInt);
        insercao.Tipado("SEQ", 0, TnTipoCampo::SmallInt);
        ExecutarSQLDireto(conexao, kSQLPeriodoCalculoIns, insercao);
        if (!EhWebOrHttp()) SelecionarPerCalculo(c, v("CODIGOPERCALCULO").ComoInteger());
      } catch (const std::exception& e) {
        if (ExcecaoQueInterrompe(e)) throw;
        erros.push_back(MensagemErroEmpresa(c, e.what()));
      }
    }
  } catch (const std::exception& e) {
    if (ExcecaoQueInterrompe(e)) throw;
    erros.push_back(MensagemErroEmpresa(0, e.what()));
  }
  // The module's reference cursors describe the active company again.
  if (empresaAtiva > 0) dm.Proposta().SetCodigoEmpresaPeriodo(empresaAtiva);

  if (!erros.empty()) erros.push_back(kMsgPeriodosNaoGerados);
  mensagemErro = Juntar(erros);
  if (!mensagemErro.empty() && !permiteErro) {
    const std::string texto = MensagemErrosDuplicacao(mensagemErro);
    mensagemErro.clear();
    nShowMessage(texto);
    Abort();
  }
  return CheckInInclusion(TnValor(empresaAtiva), lista);
}

// ---------------------------------------------------------------- after the write

void ExcluirParcelamentoPeriodo(TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo) {
  conexao.Executar(kTextoExcluirParcelamento,
                   {{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOPERCALCULO", codigoPerCalculo}});
  AtualizarDM(kClassePeriodoCalculoParc, codigoEmpresa);
}

bool EhComplementarReclamatoria(int codigoTipoCalc, int tipoDctoCompl) {
  return tipoDctoCompl == kTipoDctoReclamatoriaGravacao &&
         (codigoTipoCalc == kTipoCalcDifSalariais || codigoTipoCalc == kTipoCalcComplementar ||
          codigoTipoCalc == kTipoCalcAgrupador);
}

TnData CompetenciaESocialPeriodo(int codigoTipoCalc, int tipoDctoCompl, TnData compet, TnData dataPgto) {
  return EhComplementarReclamatoria(codigoTipoCalc, tipoDctoCompl) ? dataPgto.InicioDoMes() : compet;
}

bool ReabrirCompetenciaReclamatoria(TnDMConexao& conexao, int codigoEmpresa, TnData compet, int indApuracao) {
  const auto eventos = TnRuveSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(
      conexao, codigoEmpresa, compet, compet, indApuracao, "CODIGOESOCIALTRANSACAO");
  if (eventos.empty()) return false;
  nMessageDlg(kMsgPeriodoReaberto, TnTipoDialogo::Informacao, {kLegendaOkReabertura});
  TnRuveSocialGravarEventoS1298::ExcluirEventosPeriodicosCompetencia(conexao, codigoEmpresa, compet, indApuracao);
  return true;
}

// ---------------------------------------------------------------- the module's save

namespace {
constexpr int kMaiorCodigoPeriodo = 9999;
}  // namespace

// What one apply carries from a hook to the next.
struct TnGravacaoPeriodoCalculo::TnEstado {
  std::optional<TnUpdateKind> tipo;  // of the row being applied
  bool postado = false;              // a row was posted since the last apply
  // The typed row left unwritten (the active company is not in the group):
  // its company and code.
  std::optional<std::pair<TnValor, TnValor>> naoGravada;
  // The row written, for the steps after the apply.
  struct TnGravado {
    int empresa = 0, periodo = 0, tipo = 1;
    TnData compet;
  };
  std::optional<TnGravado> gravado;
};

TnGravacaoPeriodoCalculo::TnGravacaoPeriodoCalculo(TnRuvDMPeriodoCalculo& dm) : dm_(dm) {}
TnGravacaoPeriodoCalculo::~TnGravacaoPeriodoCalculo() = default;

TnGravacaoPeriodoCalculo::TnEstado& TnGravacaoPeriodoCalculo::Estado() {
  if (!estado_) estado_ = std::make_unique<TnEstado>();
  return *estado_;
}

std::optional<TnUpdateKind> TnGravacaoPeriodoCalculo::TipoEmAplicacao() const {
  return estado_ ? estado_->tipo : std::nullopt;
}

void TnGravacaoPeriodoCalculo::Descartar() { estado_.reset(); }

void TnGravacaoPeriodoCalculo::DepoisDePostar() {
  Estado() = TnEstado{};
  Estado().postado = !dm_.Importacao();
}

void TnGravacaoPeriodoCalculo::AntesDaEscrita(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  Estado().tipo = kind;
  if (kind == TnUpdateKind::ukDelete) return;
  if (!dm_.Importacao()) {
    ChecarDatasPeriodo(PegarValorDelta(delta, "DATAINICIALFOLHA"), PegarValorDelta(delta, "DATAFINALFOLHA"),
                       PegarValorDelta(delta, "DATAPGTO"));
    if (kind == TnUpdateKind::ukInsert) {
      if (dm_.nClientDataSet().State() == TnDataSetState::dsInsert)
        dm_.Proposta().VerificarConflitoPeriodo(dm_.EmpresaAtiva(), PegarValorDelta(delta, "COMPET").ComoData(),
                                                PegarValorDelta(delta, "CODIGOTIPOCALC").ComoInteger());
      CriarParaGrupo(delta, aplicado);
    } else {
      ChecarPagamentoPeriodoCalculado(dm_.Contexto().Conexao(), delta);
    }
  }
  if (kind == TnUpdateKind::ukModify) PropagarDataPagamento(delta);
}

// A new period for each company of the processing group and the typed list
// (copies through "PeriodoCalculoIns"); the typed row itself is written
// only when the active company is one of them.
void TnGravacaoPeriodoCalculo::CriarParaGrupo(TnDelta& delta, bool& aplicado) {
  const int empresaDaLinha = PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger();
  const TnEntradasGrupoPeriodo& grupo = dm_.Grupo();
  const std::string lista = ListaEmpresasPeriodo(dm_.Contexto().Conexao(), !dm_.SemForm(), grupo.GrupoProcessamento(),
                                                 grupo.EmpresasGrupo(), empresaDaLinha);
  if (lista.empty()) return;
  const int ativa = dm_.EmpresaAtiva();
  if (CriarPeriodosGrupo(dm_, delta, lista, ativa, grupo.PermiteErro(), dm_.MensagemErro)) return;
  aplicado = true;
  Estado().naoGravada.emplace(PegarValorDelta(delta, "CODIGOEMPRESA"), PegarValorDelta(delta, "CODIGOPERCALCULO"));
}

// A changed payment date goes to the employees calculated in the period.
void TnGravacaoPeriodoCalculo::PropagarDataPagamento(const TnDelta& delta) {
  const int empresa = PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger();
  const int periodo = PegarValorDelta(delta, "CODIGOPERCALCULO").ComoInteger();
  const TnValor tipo = PegarValorDelta(delta, "CODIGOTIPOCALC");
  const std::pair<const char*, int> datas[] = {{"DATAPGTO", 0}, {"DATAPGTODIRET", 1}};
  for (const auto& [campo, diretores] : datas) {
    const int i = delta.IndiceCampo(campo);
    if (i < 0) continue;
    const TnValor antes = delta.OldValue(i), depois = delta.NewValue(i);
    if (antes.EhNulo() || depois.EhNulo() || antes.ComoData() == depois.ComoData()) continue;
    AtualizarDataPagamentoFuncionarios(dm_.Contexto().Conexao(), empresa, periodo,
                                       tipo.EhNulo() ? 1 : tipo.ComoInteger(), diretores, depois.ComoData(),
                                       antes.ComoData());
  }
}

void TnGravacaoPeriodoCalculo::GravarComCodigoLivre(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  if (kind != TnUpdateKind::ukInsert || aplicado || dm_.Importacao()) return;
  TnDMConexao& conexao = dm_.Contexto().Conexao();
  const TnParametros empresa{{"CODIGOEMPRESA", PegarValorDelta(delta, "CODIGOEMPRESA")}};
  GravarInsercaoComCodigoLivre(
      dm_.nProvider(), delta, conexao, "CODIGOPERCALCULO",
      [&] {
        return PegarProximoCodigo(conexao, "PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :CODIGOEMPRESA",
                                  empresa, 1, kMaiorCodigoPeriodo);
      },
      kMsgSemCodigoPeriodoCalculo);
  aplicado = true;
}

void TnGravacaoPeriodoCalculo::DepoisDaEscrita(const TnDelta& delta, TnUpdateKind kind) {
  TnEstado& estado = Estado();
  const bool naoGravada = kind == TnUpdateKind::ukInsert && estado.naoGravada.has_value();
  if (kind != TnUpdateKind::ukDelete && !naoGravada) {
    TnDMConexao& conexao = dm_.Contexto().Conexao();
    const auto inteiro = [&delta](const char* campo, int padrao) {
      const TnValor v = PegarValorDelta(delta, campo);
      return v.EhNulo() ? padrao : v.ComoInteger();
    };
    const int empresa = inteiro("CODIGOEMPRESA", 0), periodo = inteiro("CODIGOPERCALCULO", 0);
    const int tipo = inteiro("CODIGOTIPOCALC", 1), tipoDcto = inteiro("TIPODCTOCOMPL", 1);
    const TnValor compet = PegarValorDelta(delta, "COMPET"), pgto = PegarValorDelta(delta, "DATAPGTO");
    if (kind == TnUpdateKind::ukModify) {
      const int i = delta.IndiceCampo("POSSUIPARCELAMENTO");
      if (i >= 0 && delta.Alterado(i) && !delta.NewValue(i).EhNulo() && delta.NewValue(i).ComoString() == "0")
        ExcluirParcelamentoPeriodo(conexao, empresa, periodo);
    }
    if (kind == TnUpdateKind::ukInsert && EhComplementarReclamatoria(tipo, tipoDcto) && !pgto.EhNulo())
      ReabrirCompetenciaReclamatoria(
          conexao, empresa,
          CompetenciaESocialPeriodo(tipo, tipoDcto, compet.EhNulo() ? TnData() : compet.ComoData(), pgto.ComoData()),
          IndApuracaoPeriodo(tipo));
    estado.gravado = TnEstado::TnGravado{
        .empresa = empresa, .periodo = periodo, .tipo = tipo, .compet = compet.EhNulo() ? TnData() : compet.ComoData()};
  }
  AtualizarDM(kClasseConsultaPeriodoCalculo2);
}

void TnGravacaoPeriodoCalculo::DepoisDeConfirmar() {
  if (!estado_) return;
  TnEstado estado = std::move(*estado_);
  *estado_ = TnEstado{};
  LiberarCursorPeriodoCalculo();
  TnClientDataSet& ds = dm_.nClientDataSet();
  // The typed row of a group that left out the active company: only its
  // copies exist, and it leaves the grid.
  if (estado.naoGravada) {
    for (ds.First(); !ds.Eof(); ds.Next())
      if (ds.UpdateStatus() == TnUpdateStatus::usInserted &&
          ds.FieldByName("CODIGOEMPRESA").Valor().ComoString() == estado.naoGravada->first.ComoString() &&
          ds.FieldByName("CODIGOPERCALCULO").Valor().ComoString() == estado.naoGravada->second.ComoString()) {
        ds.RevertRecord();
        break;
      }
  }
  TnBackupPeriodoCalculo& backup = dm_.Backup();
  const TnDecisaoBackup decisao = backup.Decisao();
  backup.LimparDecisao();
  if (estado.gravado)
    backup.ImportarNoPeriodo(decisao, estado.gravado->empresa, estado.gravado->periodo, estado.gravado->tipo,
                             estado.gravado->compet);
  // The holiday tables the check found cover the group's copies too.
  if (estado.gravado || estado.naoGravada)
    GerarFeriadosDoPeriodo();
  else if (dm_.Validacao().TemChecagemFeriados())
    dm_.Validacao().ChecagemFeriados().Limpar();
  if (!estado.postado) return;
  if (!dm_.MensagemErro.empty()) {
    const std::string texto = MensagemErrosDuplicacao(dm_.MensagemErro);
    dm_.MensagemErro.clear();
    nShowMessage(texto);
  }
  if (estado.gravado) selecaoperiodocalculo::SelecionarPeriodo(dm_, dm_.EmpresaAtiva(), estado.gravado->periodo, false);
  if (!dm_.SemForm()) {
    dm_.Grupo().Limpar();
    backup.EsconderPainel();
  }
  dm_.Status().Mostrar();
}

// The holiday tables the validation found empty, when the person chose to
// generate them. A failure there is shown and leaves the period saved.
void TnGravacaoPeriodoCalculo::GerarFeriadosDoPeriodo() {
  if (!dm_.Validacao().TemChecagemFeriados()) return;
  TnDMConexao& conexao = dm_.Contexto().Conexao();
  const bool emTransacao = conexao.InTransaction(1);
  constexpr const char* kPonto = "GERARFERIADOSPERIODO";
  if (emTransacao) conexao.CriarPontoSalvamento(kPonto);
  try {
    dm_.Validacao().ChecagemFeriados().AposAplicar();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    if (emTransacao) conexao.DesfazerAtePonto(kPonto);
    nShowMessage(e.what());
    return;
  }
  if (emTransacao) conexao.LiberarPonto(kPonto);
}

}  // namespace corvane
