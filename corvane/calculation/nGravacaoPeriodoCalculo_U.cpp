#include "nGravacaoPeriodoCalculo_U.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include "nRuvDMPeriodoCalculo_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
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
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;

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
        dm.VerificarConflitoPeriodo(c, compet, tipo);
        dm.SugerirDatasPeriodo(c, tipo, compet, fronteira, true);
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
  if (empresaAtiva > 0) dm.SetCodigoEmpresaPeriodo(empresaAtiva);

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

}  // namespace corvane
