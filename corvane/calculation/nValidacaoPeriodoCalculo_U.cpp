#include "nValidacaoPeriodoCalculo_U.h"

#include "nBackupPeriodoCalculo_U.h"
#include "nEntradasGrupoPeriodoCalculo_U.h"
#include "nPropostaPeriodoCalculo_U.h"
#include "nRuvCursorTabelasSemFeriados_U.h"
#include "nRuvDMPeriodoCalculo_U.h"

#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasPeriodoCalculo_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr int kTipoCalcDissidio = 6;
constexpr int kTipoCalcInternoPermitido = 80;
constexpr int kTipoCalcReservado = 22;
constexpr int kTipoIntegracaoComplUnificada = 4;
constexpr int kTipoIntegracaoComplSeparada = 5;
constexpr int kMesDezembroValidacao = 12;

constexpr const char* kTextoPeriodos13Integral =
    "SELECT COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :pCODIGOEMPRESA AND CODIGOTIPOCALC = 21 AND "
    "EXTRACT(YEAR FROM DATAPGTO) = :pANO";

// The monthly period's payment months: the competence's, or the next.
bool PagoNoMesDe(TnData data, TnData mes) { return data.InicioDoMes() == mes.InicioDoMes(); }

// A question answered "Não" is the typed value refused.
void ConfirmarOuRecusarValor(const char* pergunta, const char* campo) {
  if (nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    throw EnField(campo, kMsgLancamentoCancelado);
}

}  // namespace

// Both payment dates in the competence's month or the next (year and month:
// the same month of the next year is not the next month).
bool PagoNoMesOuNoSeguinte(TnData pagamento, TnData compet) {
  const TnData mes = pagamento.InicioDoMes();
  return mes == compet.InicioDoMes() || mes == compet.InicioDoMes().SomarMeses(1);
}

TnValidacaoPeriodoCalculo::TnValidacaoPeriodoCalculo(TnRuvDMPeriodoCalculo& dm) : dm_(dm) {}
TnValidacaoPeriodoCalculo::~TnValidacaoPeriodoCalculo() = default;

TnChecagemFeriadosPeriodo& TnValidacaoPeriodoCalculo::ChecagemFeriados() {
  if (!feriados_) feriados_ = std::make_unique<TnChecagemFeriadosPeriodo>();
  return *feriados_;
}

void TnValidacaoPeriodoCalculo::LimparIntegracaoZero() {
  TnField& integracao = dm_.nClientDataSet().FieldByName("TIPOINTEGRACAO");
  if (!integracao.EhNulo() && integracao.ComoInteger() == 0) integracao.Clear();
}

void TnValidacaoPeriodoCalculo::ChecarPagamentoDoAgrupador() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (dm_.TipoDaLinha() != kTipoCalcAgrupador ||
      !TipoPeriodoEhUm(InteiroOuZero(ds.FieldByName("TIPOINTEGRACAO")),
                       {kTipoIntegracaoComplUnificada, kTipoIntegracaoComplSeparada}))
    return;
  const bool pagaNoMes = dm_.Proposta().PagaNoMes();
  const TnData compet = ds.FieldByName("COMPET").ComoData();
  const TnData dataPgto = ds.FieldByName("DATAPGTO").ComoData();
  if (pagaNoMes && compet != dataPgto.InicioDoMes()) throw EnField("DATAPGTO", kMsgPgtoNoMesUseComplementar);
  if (!pagaNoMes && !(dataPgto > ds.FieldByName("DATAFINALFOLHA").ComoData()))
    throw EnField("DATAPGTO", kMsgPgtoMesSeguinteUseComplementar);
}

void TnValidacaoPeriodoCalculo::ChecarPagamentoAposCalculados() {
  if (dm_.Importacao() || dm_.FlagCadastroRetroativo() == -1) return;
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const TnData dataPgto = ds.FieldByName("DATAPGTO").ComoData();
  const TnField& diret = ds.FieldByName("DATAPGTODIRET");
  const TnData anterior = diret.EhNulo() ? dataPgto : std::min(dataPgto, diret.ComoData());
  if (!PodeInserirAlterarExcluirCalcular(dm_.Contexto().Conexao(), InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                         InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO")), dm_.TipoDaLinha(),
                                         InteiroOuZero(ds.FieldByName("TIPODCTOCOMPL")),
                                         ds.FieldByName("COMPET").ComoData(), anterior,
                                         InteiroOuZero(ds.FieldByName("SEQ"))))
    throw EnField("DATAPGTO", kMsgDataPgtoMenorQueUltimoCalculado);
}

void TnValidacaoPeriodoCalculo::ChecarPagamentoMensal() {
  if (dm_.TipoDaLinha() != kTipoCalcMensal) return;
  const bool pagaNoMes = dm_.Proposta().PagaNoMes();
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const TnData compet = ds.FieldByName("COMPET").ComoData().InicioDoMes();
  const TnData seguinte = compet.SomarMeses(1);
  const TnData pgto = ds.FieldByName("DATAPGTO").ComoData();
  const TnData diret = ds.FieldByName("DATAPGTODIRET").ComoData();
  if (!PagoNoMesOuNoSeguinte(pgto, compet)) throw EnField("DATAPGTO", kMsgDataPgtoForaDoMes);
  if (!PagoNoMesOuNoSeguinte(diret, compet)) throw EnField("DATAPGTODIRET", kMsgDataPgtoDiretForaDoMes);
  if (dm_.Importacao()) return;
  const TnData esperado = pagaNoMes ? compet : seguinte;
  if (!PagoNoMesDe(pgto, esperado))
    ConfirmarOuRecusarValor(pagaNoMes ? kPergDataPgtoMesmoMes : kPergDataPgtoMesSeguinte, "DATAPGTO");
  else if (!PagoNoMesDe(diret, esperado))
    ConfirmarOuRecusarValor(pagaNoMes ? kPergDataPgtoDiretMesmoMes : kPergDataPgtoDiretMesSeguinte, "DATAPGTODIRET");
}

void TnValidacaoPeriodoCalculo::ChecarAdiantamento() {
  if (dm_.TipoDaLinha() != kTipoCalcAdiantamento) return;
  const TnClientDataSet& ds = dm_.nClientDataSet();
  TnPropostaPeriodoCalculo& proposta = dm_.Proposta();
  if (dm_.HttpExe() && proposta.CodigoEmpresaPeriodo() <= 0)
    proposta.SetCodigoEmpresaPeriodo(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")));
  const TnData compet = ds.FieldByName("COMPET").ComoData();
  if (ds.FieldByName("DATAFINALFOLHA").ComoData() < compet) throw EnField("DATAFINALFOLHA", kMsgDataFinalMenorQueCompet);
  proposta.ExistePeriodoConflitante(kTipoCalcAdiantamento, compet, kModoMaior, true);
  proposta.ExistePeriodoConflitante(kTipoCalcMensal, compet, kModoIgual, true);
  proposta.ExistePeriodoConflitante(kTipoCalcMensal, compet, kModoMaior, true);
}

void TnValidacaoPeriodoCalculo::ChecarDecimoTerceiroDoAno() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const int tipo = dm_.TipoDaLinha();
  const bool importando = dm_.Importacao();
  if (TipoPeriodoEhUm(tipo, {kTipoCalcAdiantamento13, kTipoCalc13Integral})) {
    if (importando) return;
    const TnData compet = ds.FieldByName("COMPET").ComoData();
    auto integrais = ExecutarSQL(dm_.Contexto().Conexao(), kTextoPeriodos13Integral,
                                 {{"pCODIGOEMPRESA", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
                                  {"pANO", ds.FieldByName("DATAPGTO").ComoData().Ano()}});
    if (tipo == kTipoCalcAdiantamento13 && dm_.FlagCadastroRetroativo() != -1)
      for (integrais->First(); !integrais->Eof(); integrais->Next())
        if (integrais->FieldByName("Compet").ComoData() >= compet) throw EnField("DATAPGTO", kMsgJaExiste13Integral);
  } else if (!importando && tipo == kTipoCalc13ForaDeDezembro) {
    nMessageDlg(kMsgAviso13ForaDeDezembro, TnTipoDialogo::Informacao, {"ok"});
  }
}

void TnValidacaoPeriodoCalculo::ChecarTipoReservado() {
  if (dm_.TipoDaLinha() == kTipoCalcReservado) throw EnField("CODIGOTIPOCALC", kMsgTipoCalculoInvalido);
}

void TnValidacaoPeriodoCalculo::ChecarComplementado() {
  if (dm_.Importacao() || dm_.TipoDaLinha() != kTipoCalcComplementar) return;
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const TnValor tipo =
      PegarValorCampo(dm_.Contexto().Conexao(), "PERIODOCALCULO", "CODIGOTIPOCALC",
                      "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOPERCALCULO = :CODIGOPERCALCULO",
                      {{"CODIGOEMPRESA", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
                       {"CODIGOPERCALCULO", InteiroOuZero(ds.FieldByName("CODIGOPERCALCCOMPL"))}});
  if (tipo.EhNulo() || tipo.ComoInteger() != kTipoCalcMensal)
    throw EnField("CODIGOPERCALCCOMPL", kMsgComplementarSoDoMensal);
}

void TnValidacaoPeriodoCalculo::ChecarFeriados() {
  if (dm_.Importacao()) return;
  ChecagemFeriados().Checar(dm_.Grupo().EmpresasDoPeriodo(), dm_.nClientDataSet().FieldByName("COMPET").ComoData());
}

void TnValidacaoPeriodoCalculo::ChecarEmpresaECodigos() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) < 1) throw std::runtime_error(kMsgEmpresaInvalida);
  if (dm_.TipoDaLinha() != kTipoCalcComplementar) {
    for (const char* nome : {"CODIGOEMPRESACOMPL", "CODIGOEMPRESAAGRUPADOR", "CODIGOPERCALCULOAGRUPADOR",
                             "CODIGOPERCALCCOMPL"})
      if (!ds.FieldByName(nome).EhNulo()) ds.FieldByName(nome).Clear();
  } else if (!dm_.Importacao()) {
    if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESACOMPL")) < 1) throw std::runtime_error(kMsgCodigoEmpresaComplInvalido);
    if (InteiroOuZero(ds.FieldByName("CODIGOPERCALCCOMPL")) < 1) throw std::runtime_error(kMsgCodigoPerCalcComplInvalido);
  }
  if (InteiroOuZero(ds.FieldByName("CODIGOPERCALCULO")) < 1) throw std::runtime_error(kMsgCodigoPerCalculoInvalido);
}

void TnValidacaoPeriodoCalculo::ChecarTiposInternos() {
  const int tipo = dm_.TipoDaLinha();
  if (tipo == kTipoCalcDissidio) throw std::runtime_error(kMsgTipoDissidioInterno);
  if (tipo != kTipoCalcInternoPermitido && ((tipo >= 2 && tipo <= 6) || tipo > 49))
    throw std::runtime_error(kMsgTipoInterno);
}

void TnValidacaoPeriodoCalculo::ChecarDecimoTerceiro() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const TnField& campo = ds.FieldByName("COMPET");
  if (campo.EhNulo() || campo.ComoData().EhZero()) throw std::runtime_error(kMsgCompetenciaInvalida);
  const int tipo = dm_.TipoDaLinha();
  if (!TipoPeriodoEhUm(tipo, {kTipoCalcAdiantamento13, kTipoCalc13Integral, kTipoCalc13ForaDeDezembro})) return;
  const TnData compet = campo.ComoData();
  if (tipo == kTipoCalc13Integral && compet.Mes() != kMesDezembroValidacao) throw std::runtime_error(kMsg13SoEmDezembro);
  if (tipo == kTipoCalc13ForaDeDezembro && (compet.Mes() == 1 || compet.Mes() == kMesDezembroValidacao))
    throw std::runtime_error(kMsg13EntreFevereiroENovembro);
  ds.FieldByName("DATAINICIALFOLHA").DefinirValor(compet);
  ds.FieldByName("DATAFINALFOLHA").DefinirValor(compet.SomarMeses(1).SomarDias(-1));
}

void TnValidacaoPeriodoCalculo::ChecarDataPagamentoInformada() {
  const TnField& pgto = dm_.nClientDataSet().FieldByName("DATAPGTO");
  if (pgto.EhNulo() || pgto.ComoData().EhZero()) throw std::runtime_error(kMsgDataPgtoVazia);
}

void TnValidacaoPeriodoCalculo::ChecarTipoDescontoComplementar() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (TipoPeriodoEhUm(dm_.TipoDaLinha(), {kTipoCalcDifSalariais, kTipoCalcComplementar, kTipoCalcAgrupador, kTipoCalcAbono})) {
    if (!TipoPeriodoEhUm(InteiroOuZero(ds.FieldByName("TIPODCTOCOMPL")),
                         {kTipoDctoDiferencaFolha, kTipoDctoAdiantamento, kTipoDctoReclamatoriaPeriodoCalculo}))
      throw std::runtime_error(kMsgTipoDctoComplInvalido);
  } else {
    for (const char* nome : {"TIPODCTOCOMPL", "TIPOINTEGRACAO", "TIPOAPURACAOANTERIOR"})
      if (!ds.FieldByName(nome).EhNulo()) ds.FieldByName(nome).Clear();
  }
}

void TnValidacaoPeriodoCalculo::OrdenarImportacao() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (dm_.Importacao()) ds.FieldByName("SEQ").DefinirValor(ds.FieldByName("CODIGOPERCALCULO").Valor());
}

void TnValidacaoPeriodoCalculo::PerguntarBackup() {
  if (!dm_.Importacao()) dm_.Backup().Perguntar();
}

void TnValidacaoPeriodoCalculo::LimparEmpresaAgrupadorSemPeriodo() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOPERCALCULOAGRUPADOR")) == 0 && !ds.FieldByName("CODIGOEMPRESAAGRUPADOR").EhNulo())
    ds.FieldByName("CODIGOEMPRESAAGRUPADOR").Clear();
}

void TnValidacaoPeriodoCalculo::MarcarFechado() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const int tipo = dm_.TipoDaLinha();
  if (!TipoPeriodoEhUm(tipo, {kTipoCalcComplementar, kTipoCalcAgrupador}) &&
      TneSocialUtil::EhPeriodoFechadoApuracaoeSocial(dm_.Contexto().Conexao(),
                                                    InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                                    ds.FieldByName("COMPET").ComoData(), IndApuracaoPeriodo(tipo)))
    ds.FieldByName("FECHADO").DefinirValor("1");
}

void TnValidacaoPeriodoCalculo::ConfirmarTributacaoAdiantamento() {
  if (!dm_.Importacao() && dm_.TipoDaLinha() == kTipoCalcComplementar &&
      InteiroOuZero(dm_.nClientDataSet().FieldByName("TIPODCTOCOMPL")) == kTipoDctoAdiantamento &&
      nMessageDlg(kPergTributacaoAdiantamento, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    Abort();
}

}  // namespace corvane
