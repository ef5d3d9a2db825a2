#include "nCalculoRescisao_U.h"

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "nChecagensRescisao_U.h"
#include "nEfeitosRescisao_U.h"
#include "nServicosESocialRescisao_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nControleConexao_U.h"
#include "platform/framework/modules/nControleMemCalc_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nFGTSRescisao_U.h"
#include "platform/payroll/engine/nMemoriaRescisao_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRuvDissidioUtilEfetivacao_U.h"
#include "platform/payroll/rules/nRegrasRescisaoColetiva_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {
constexpr const char* kPontoCalculoRescisao = "CALCULORESCISAO";
}  // namespace

// The work before the engine runs, in transaction 1: its own transaction,
// or a savepoint of the caller's when one is open, so that a refusal
// undoes only what the calculation wrote.
class TnTransacaoCalculoRescisao {
 public:
  explicit TnTransacaoCalculoRescisao(TnDMConexao& con) : con_(con), aninhada_(con.InTransaction(1)) {
    if (aninhada_)
      con_.CriarPontoSalvamento(kPontoCalculoRescisao);
    else
      con_.StartTransaction(1);
  }
  ~TnTransacaoCalculoRescisao() { Desfazer(); }
  TnTransacaoCalculoRescisao(const TnTransacaoCalculoRescisao&) = delete;
  TnTransacaoCalculoRescisao& operator=(const TnTransacaoCalculoRescisao&) = delete;
  void Confirmar() {
    aberta_ = false;
    if (aninhada_)
      con_.LiberarPonto(kPontoCalculoRescisao);
    else
      con_.Commit(1);
  }
  // Nothing once confirmed or undone.
  void Desfazer() noexcept {
    if (!aberta_) return;
    aberta_ = false;
    try {
      if (aninhada_)
        con_.DesfazerAtePonto(kPontoCalculoRescisao);
      else
        con_.RollBack(1);
    } catch (const std::exception& e) {
      GravarLogProcessosRescisao("TnRuvDMRescisao.actMCalcularRescisao.RollBack", e.what(), {}, false);
    }
  }

 private:
  TnDMConexao& con_;
  bool aninhada_;
  bool aberta_ = true;
};

namespace {

bool NomeDeDissidio(const std::string& nome) { return nome.find("_Dissidio") != std::string::npos; }

// The web client shows the engine's lines as HTML lines.
std::string LinhasEmHtml(std::string texto) {
  for (std::size_t i = texto.find("\r\n"); i != std::string::npos; i = texto.find("\r\n", i + 4))
    texto.replace(i, 2, "<br>");
  return texto;
}

// The contract marked changed for eSocial once a termination whose date
// changed was calculated into the month (alteration kind, company, contract).
constexpr const char* kTextoFuncContratoUpd3 =
    "UPDATE FUNCCONTRATO SET TIPOALTERACAOESOCIAL = :TIPOALTERACAOESOCIAL WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "CODIGOFUNCCONTR = :CODIGOFUNCCONTR";

}  // namespace

// ---------------------------------------------------------------- action
// handlers

void TnCalculoRescisao::nActCalcularRescisaoExecute(TnAction* sender) {
  AdicionarLogProcessosRescisao(modulo_.kPassoCalcular);
  actMCalcularRescisao(sender, false);
}

void TnCalculoRescisao::nActReprocessarFGTSRescisaoExecute(TnAction* sender) {
  AdicionarLogProcessosRescisao(modulo_.kPassoReprocessarFGTS);
  actDebitoFGTS(sender);
}

// ---------------------------------------------------------------- small
// services

bool TnCalculoRescisao::EhCalculoSimulado() const {
  if (controleMemCalc_) {
    try {
      return controleMemCalc_->Estado() == TnEstadoMemCalc::Simulacao;
    } catch (const std::exception&) {
      return false;
    }
  }
  return modulo_.FSimulado != 0;
}

int TnCalculoRescisao::PegarTipoDctoComplPeriodo() {
  const int empresa = modulo_.Int("CODIGOEMPRESA");
  TnValor valor;
  const std::string periodo = modulo_.Texto("CODIGOPERCALCULO");
  if (!periodo.empty() && periodo != "0") {
    valor = PegarValorCampo("PERIODOCALCULO", "TIPODCTOCOMPL", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                            {{"E", empresa}, {"P", InteiroDeTextoOuZero(periodo)}});
  } else if (const std::string dissidio = modulo_.Texto("CODIGOSINDDISSIDIOEMP"); !dissidio.empty()) {
    valor = PegarValorCampo("PERIODOCALCULO", "TIPODCTOCOMPL",
                            "CODIGOEMPRESA = :E AND CODIGOSINDDISSIDIOEMP = :D AND CODIGOTIPOCALC = :T",
                            {{"E", empresa}, {"D", InteiroDeTextoOuZero(dissidio)}, {"T", 9}});
  }
  return valor.EhNulo() ? 0 : InteiroDeTextoOuZero(ApararEspacos(valor.ComoString()));
}

bool TnCalculoRescisao::DataRescisaoFoiAlterada() const {
  if (!modulo_.Editando() || modulo_.Inserindo()) return false;
  const TnField& data = modulo_.F("DATARESC");
  return data.OldValue() != data.Valor();
}

bool TnCalculoRescisao::TemEventosCalculados() {
  if (!modulo_.TemLinha() || modulo_.Nulo("CODIGOFUNCCONTR")) return false;
  return !ExecutarSQL(
              "select E.CODIGOEMPRESA from RESCISAOEVENTO E where E.CODIGOEMPRESA = :E and E.CODIGOFUNCCONTR = :C and "
              "E.COMPLEMENTAR = :S",
              {{"E", modulo_.Int("CODIGOEMPRESA")}, {"C", modulo_.Int("CODIGOFUNCCONTR")}, {"S", modulo_.Int("COMPLEMENTAR")}})
              ->IsEmpty();
}

void TnCalculoRescisao::setFControleMemCalc(TnControleMemCalc* AControleMemCalc) {
  destruirControleMemCalc_ = false;
  controleMemCalc_ = AControleMemCalc;
}

void TnCalculoRescisao::CalcularRescisaoAposMovimento() {
  if (!modulo_.FAlterouMovim) return;
  modulo_.FAlterouMovim = false;
  modulo_.Efeitos().AjustaRescisao(TnUpdateKind::ukModify);
  if (modulo_.FEhComplDissidio) {
    EfetivarDissidioDaLinha(modulo_.FSenderMovimento);
    return;
  }
  if (TemEventosCalculados() && modulo_.AcaoCalcular()) modulo_.AcaoCalcular()->Execute();
}

bool TnCalculoRescisao::EfetivarDissidioDaLinha(const TnAction* sender) {
  if (!modulo_.TemLinha() || modulo_.Nulo("CODIGOSINDDISSIDIOEMP") || modulo_.Nulo("CODIGOFUNCCONTR")) return false;
  const bool terminou = payroll::TnRuvDissidioUtil::actCalcularDissidioEfetivacao(
      modulo_.Texto("CODIGOSINDDISSIDIOEMP"), modulo_.Texto("CODIGOEMPRESA"), modulo_.Texto("CODIGOFUNCCONTR"),
      modulo_.Nulo("DATAPGTORESC") ? std::string() : modulo_.Data("DATAPGTORESC").ParaTextoBR(), sender, nullptr);
  TnClientDataSet& ds = modulo_.nClientDataSet();
  if (!modulo_.Editando() && ds.Active()) ds.Refresh();
  return terminou;
}

// ---------------------------------------------------------------- re-save

// Saved through the module as a person saves it, so that the undo and the
// effects of the save run again. A save that fails is undone and stops the
// calculation with its reason.
void TnCalculoRescisao::RegravarRescisaoParaAjuste() {
  struct TnRegravando {
    bool& flag;
    explicit TnRegravando(bool& f) : flag(f) { flag = true; }
    ~TnRegravando() { flag = false; }
  } regravando(modulo_.FRegravandoRescisaoAntesCalculo);
  TnClientDataSet& ds = modulo_.nClientDataSet();
  if (!ds.Filtered()) ds.RefreshRecord();
  try {
    ds.Edit();
    if (TnField* tipo = ds.FindField("TIPOALTERACAOESOCIAL"))
      tipo->DefinirValor(TnValor(TAlteracaoRetificacao::PegarTipoAlteracaoEventos(ds, modulo_.NomeClasse())));
    modulo_.F("DIASSALDOSALARIO").DefinirValor(TnValor(InteiroOuZero(modulo_.F("DIASSALDOSALARIO").Valor()) + 1));
    modulo_.Gravar();
  } catch (const EAbort&) {
    if (modulo_.Editando()) modulo_.Cancelar();
    throw;
  } catch (const std::exception& e) {
    if (modulo_.Editando()) modulo_.Cancelar();
    GravarLogProcessosRescisao("TnRuvDMRescisao.RegravarRescisaoParaAjuste.Exception", e.what(), {}, false);
    throw EDatabaseError(modulo_.kMsgRegravacaoAntesCalculo + std::string(e.what()));
  }
}

// ---------------------------------------------------------------- calculation

void TnCalculoRescisao::actMCalcularRescisao(TnAction* sender, bool AEhExecucaoPeloAvisoPrevio) {
  if (modulo_.Coletivo() == TnTipoColetivo::tnColetivo || modulo_.Coletivo() == TnTipoColetivo::tnColetivoIndividual) return;
  if (!modulo_.TemLinha() || modulo_.Nulo("CODIGOFUNCCONTR")) return;
  modulo_.Checagens().ValidarParcelamentoFerias(true);
  TnTransacaoCalculoRescisao transacao(modulo_.Contexto().Conexao());
  const bool alterada = DataRescisaoFoiAlterada();
  try {
    CalcularRescisaoNaTransacao(transacao, sender, alterada, AEhExecucaoPeloAvisoPrevio);
  } catch (...) {
    // A refusal before the engine ran: what was written is undone and the
    // row shows what is stored again.
    transacao.Desfazer();
    TnClientDataSet& ds = modulo_.nClientDataSet();
    if (!alterada && !modulo_.Editando() && !ds.Filtered() && ds.Active() && !ds.IsEmpty()) {
      try {
        ds.RefreshRecord();
      } catch (const std::exception& e) {
        GravarLogProcessosRescisao("TnRuvDMRescisao.actMCalcularRescisao.RefreshRecord", e.what(), {}, false);
      }
    }
    throw;
  }
}

void TnCalculoRescisao::CalcularRescisaoNaTransacao(TnTransacaoCalculoRescisao& transacao, TnAction* sender,
                                                  bool alterada, bool AEhExecucaoPeloAvisoPrevio) {
  if (alterada) {
    const TnValor dataAntiga = modulo_.F("DATARESC").OldValue(), pgtoAntigo = modulo_.F("DATAPGTORESC").OldValue();
    modulo_.FDataRescisao = dataAntiga.EhNulo() ? TnData() : dataAntiga.ComoData();
    modulo_.FDataPgtoResc = pgtoAntigo.EhNulo() ? TnData() : pgtoAntigo.ComoData();
  } else {
    modulo_.FDataRescisao = modulo_.Data("DATARESC");
    modulo_.FDataPgtoResc = modulo_.Data("DATAPGTORESC");
    // A simulation writes nothing, not even the row's own save; the raise's
    // effectuation wrote a raise's complementary termination.
    if (!EhCalculoSimulado() && !modulo_.FEhComplDissidio) RegravarRescisaoParaAjuste();
  }
  payroll::TnOrdenarEventos(modulo_.Contexto().Conexao()).Processar();
  std::optional<TnConexaoSemControle> semControle(std::in_place);
  modulo_.ValidarLoteRescisao();
  if (modulo_.Int("CODIGOCAUSA") == 99) throw EDatabaseError(modulo_.kMsgCausa99NaoCalcula);
  modulo_.FCalculando = true;
  modulo_.DesabilitaAcao();
  try {
    PrepararCalculoRescisao(alterada);
    if (!EhCalculoSimulado()) modulo_.ServicosESocial().GerarExclusaoS1210();
    transacao.Confirmar();
    ExecutarCalculoRescisao(alterada, AEhExecucaoPeloAvisoPrevio);
  } catch (...) {
    FinalizarCalculoRescisao(sender, alterada);
    throw;
  }
  FinalizarCalculoRescisao(sender, alterada);
  semControle.reset();
  modulo_.ServicosESocial().ExecutarCalculoPatronaleSocial();
  if (!NomeDeDissidio(modulo_.Nome())) modulo_.PublicarSelecaoRescisao();
}

// The checks of the dates and the engine's preparation of the month.
void TnCalculoRescisao::PrepararCalculoRescisao(bool /*alterada*/) {
  const int empresa = modulo_.Int("CODIGOEMPRESA"), contrato = modulo_.Int("CODIGOFUNCCONTR"), tipo = modulo_.Int("TIPORESCISAO");
  TnData d = modulo_.FDataRescisao;
  if (!EhCalculoSimulado()) {
    if (tipo != 1) {
      const bool outroMes = modulo_.FDataRescisao.InicioDoMes() != modulo_.FDataPgtoResc.InicioDoMes();
      if (outroMes &&
          !PegarTemRegistro("PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :E AND DATAINICIALFOLHA = :D",
                            {{"E", empresa}, {"D", modulo_.FDataRescisao.InicioDoMes()}}))
        throw EDatabaseError(modulo_.kMsgComplementarAntesCalculoNormal);
      d = modulo_.FDataPgtoResc;
    }
    modulo_.FDadosRescisao.Configurar(empresa, contrato, modulo_.Int("AVISOPREVIO"), modulo_.Int("CODIGOPERCALCULO"), tipo, d, modulo_.EhReintegracao());
    modulo_.FDadosRescisao.ConfigurarSequencia(modulo_.Int("COMPLEMENTAR"));
    modulo_.FDadosRescisao.PodeCalcular();
    modulo_.FDadosRescisao.CriarCalculo();
  } else {
    // A simulation prepares no monthly calculation; the engine still needs
    // to know which termination it calculates.
    modulo_.FDadosRescisao.Configurar(empresa, contrato, modulo_.Int("AVISOPREVIO"), modulo_.Int("CODIGOPERCALCULO"), tipo, d, modulo_.EhReintegracao());
    modulo_.FDadosRescisao.ConfigurarSequencia(modulo_.Int("COMPLEMENTAR"));
  }
  TnData inicio = payroll::CalcularDataInicialRescisao(empresa, contrato, modulo_.FDataRescisao, modulo_.FDataAdm).inicio;
  const bool semLimite = modulo_.HeAvisoPrevio() || modulo_.FSimulado != 0 || EhCalculoSimulado();
  if (!semLimite && payroll::ExcedeLimiteDiasCalculoRescisao(inicio, modulo_.FDataRescisao)) throw EDatabaseError(modulo_.kMsgMais32Dias);
}

// The engine's run and what the person sees of it.
void TnCalculoRescisao::ExecutarCalculoRescisao(bool alterada, bool /*porAviso*/) {
  TnAviso avisos;
  avisos.DefinirEmpresa(modulo_.Texto("CODIGOEMPRESA"));
  avisos.DefinirContrato(modulo_.Texto("CODIGOFUNCCONTR"));
  // A simulation computes without writing and prepares no monthly run.
  modulo_.FDadosRescisao.simulado = EhCalculoSimulado();
  // The memory the run keeps: the row asks for it on the web executable,
  // the calculation-memory control elsewhere; without one, none.
  if (modulo_.HttpExe() || EhHttpExe())
    modulo_.FDadosRescisao.memoria = payroll::MemoriaPedidaNaRescisao(modulo_.Texto("USAMEMCALC"));
  else
    modulo_.FDadosRescisao.memoria = controleMemCalc_ && controleMemCalc_->Estado() != TnEstadoMemCalc::Desligado;
  const bool calculou = modulo_.FDadosRescisao.CalcularRescisao(&avisos);
  const bool dissidio = NomeDeDissidio(modulo_.Nome());
  if (modulo_.Cloud() || EhCloud()) {
    if (!avisos.Vazio()) nShowMessage(LinhasEmHtml(avisos.ObterMensagensEmString()));
  } else if (!dissidio) {
    avisos.Listar();
  }
  if (!calculou) throw EDatabaseError(modulo_.kMsgRescisaoNaoCalculada);
  if (modulo_.FDadosRescisao.CalculoNormal()) {
    if (alterada)
      ExecutarSQLDireto(modulo_.Contexto().Conexao(), kTextoFuncContratoUpd3,
                        TnParametros{2, modulo_.Int("CODIGOEMPRESA"), modulo_.Int("CODIGOFUNCCONTR")});
    modulo_.ServicosESocial().IntegrarRescisaoCalculoMensal();
    if (!modulo_.Cloud() && !EhCloud()) {
      AtualizarDM("TnRuvDMCalculoEvento", "_FichaFin", modulo_.Int("CODIGOEMPRESA"));
      AtualizarDM("TnRuvDMCalculoRateio", "_FichaFin", modulo_.Int("CODIGOEMPRESA"));
    }
  }
  if (!EhCalculoSimulado() && !modulo_.Cloud() && !EhCloud()) {
    const std::string filtro = modulo_.MontarFiltroContrato();
    for (const char* classe : {"TnRuvDMRescisaoEvento", kClasseRescisaoRateio, "TnRuvDCRescisaoRateio"})
      AtualizarDMRecord(classe, filtro);
  }
}

// The closing steps, whatever happened.
void TnCalculoRescisao::FinalizarCalculoRescisao(TnAction* /*sender*/, bool alterada) {
  modulo_.FCalculando = false;
  try {
    modulo_.HabilitaAcao();
    TnClientDataSet& ds = modulo_.nClientDataSet();
    if (!alterada && !ds.Filtered() && ds.Active() && !ds.IsEmpty() && !modulo_.Editando()) ds.RefreshRecord();
    if (!modulo_.Cloud() && !EhCloud()) {
      const std::string filtro = modulo_.MontarFiltroContrato();
      for (const char* instancia : {"TnRuvDMRescisaoOut", "TnRuvDMReciboFeriasResc", "TnRuvDMFeriasEventoResc"})
        AtualizarDMRecord(instancia, filtro);
      AtualizarDM("TnRuvDMRescisaoEventoProf", modulo_.Int("CODIGOEMPRESA"));
    }
  } catch (const std::exception& e) {
    GravarLogProcessosRescisao("TnRuvDMRescisao.actMCalcularRescisao.Finalizar", e.what(), {}, false);
  }
}

// ---------------------------------------------------------------- FGTS debts

void TnCalculoRescisao::actDebitoFGTS(TnAction* /*sender*/) {
  if (!modulo_.TemLinha() || modulo_.Nulo("CODIGOFUNCCONTR")) return;
  if (!EhHttp()) modulo_.FAvisos.clear();
  modulo_.ServicosESocial().ExecutarCalculoPatronaleSocial();
  GerarDebitosFGTSRescisao();
}

void TnCalculoRescisao::GerarDebitosFGTSRescisao() {
  const payroll::TnRuvUtilFGTSDigital utilitario;
  const payroll::iFGTSDigital& fgtsDigital = utilitario;
  const TnData dataResc = modulo_.Data("DATARESC");
  if (!fgtsDigital.RescisaoNoFGTSDigital(dataResc)) return;
  TnAviso avisos;  // what the generation has to say besides its success
  payroll::TnRuvGerarFGTSRescisao gerador(modulo_.Int("CODIGOEMPRESA"), modulo_.Int("CODIGOFUNCCONTR"), modulo_.Int("COMPLEMENTAR"),
                                        dataResc.InicioDoMes(), modulo_.Data("DATAPGTORESC"), &avisos);
  try {
    gerador.Executar();
  } catch (const payroll::EnRegraFolha& e) {
    throw EDatabaseError(e.what());
  }
  if (!EhHttp() && !avisos.Vazio())
    avisos.Listar();
  else
    nShowMessage(modulo_.kMsgDebitosFGTSRescisaoAtualizados);
}

}  // namespace corvane
