// The termination's calculation from the module: the action "Calcular
// Rescisão" and what a process calls directly (actMCalcularRescisao), with
// its refusals in their order; the re-save of the row that applies its
// effects again before the engine runs; the regeneration of the
// termination's FGTS debts; and what the notice module, the collective
// processes and the collective-agreement calculations hand the module.
//
// Everything written before the engine runs (the re-save, the engine's
// preparation of the month, the exclusion of S-1210) shares one transaction:
// a refusal undoes all of it, and it is committed just before the engine's
// run. The engine is reached through its termination data (FDadosRescisao),
// which wait a bounded time for the calculation lock and refuse with the
// engine's message while another run still holds it.
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "nRuvDMRescisao_U.h"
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
#include "platform/payroll/rules/nRegrasRescisaoColetiva_U.h"

namespace corvane {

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

void TnRuvDMRescisao::nActCalcularRescisaoExecute(TnAction* sender) {
  AdicionarLogProcessosRescisao(kPassoCalcular);
  actMCalcularRescisao(sender, false);
}

void TnRuvDMRescisao::nActReprocessarFGTSRescisaoExecute(TnAction* sender) {
  AdicionarLogProcessosRescisao(kPassoReprocessarFGTS);
  actDebitoFGTS(sender);
}

// ---------------------------------------------------------------- small
// services

bool TnRuvDMRescisao::EhCalculoSimulado() const {
  if (FControleMemCalc) {
    try {
      return FControleMemCalc->Estado() == TnEstadoMemCalc::Simulacao;
    } catch (const std::exception&) {
      return false;
    }
  }
  return FSimulado != 0;
}

int TnRuvDMRescisao::PegarTipoDctoComplPeriodo() {
  const int empresa = Int("CODIGOEMPRESA");
  TnValor valor;
  const std::string periodo = Texto("CODIGOPERCALCULO");
  if (!periodo.empty() && periodo != "0") {
    valor = PegarValorCampo("PERIODOCALCULO", "TIPODCTOCOMPL", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                            {{"E", empresa}, {"P", InteiroDeTextoOuZero(periodo)}});
  } else if (const std::string dissidio = Texto("CODIGOSINDDISSIDIOEMP"); !dissidio.empty()) {
    valor = PegarValorCampo("PERIODOCALCULO", "TIPODCTOCOMPL",
                            "CODIGOEMPRESA = :E AND CODIGOSINDDISSIDIOEMP = :D AND CODIGOTIPOCALC = :T",
                            {{"E", empresa}, {"D", InteiroDeTextoOuZero(dissidio)}, {"T", 9}});
  }
  return valor.EhNulo() ? 0 : InteiroDeTextoOuZero(ApararEspacos(valor.ComoString()));
}

bool TnRuvDMRescisao::DataRescisaoFoiAlterada() const {
  if (!Editando() || Inserindo()) return false;
  const TnField& data = F("DATARESC");
  return data.OldValue() != data.Valor();
}

bool TnRuvDMRescisao::TemEventosCalculados() {
  if (!TemLinha() || Nulo("CODIGOFUNCCONTR")) return false;
  return !ExecutarSQL(
              "select E.CODIGOEMPRESA from RESCISAOEVENTO E where E.CODIGOEMPRESA = :E and E.CODIGOFUNCCONTR = :C and "
              "E.COMPLEMENTAR = :S",
              {{"E", Int("CODIGOEMPRESA")}, {"C", Int("CODIGOFUNCCONTR")}, {"S", Int("COMPLEMENTAR")}})
              ->IsEmpty();
}

void TnRuvDMRescisao::setFControleMemCalc(TnControleMemCalc* AControleMemCalc) {
  FDestruirControleMemCalc = false;
  FControleMemCalc = AControleMemCalc;
}

void TnRuvDMRescisao::CalcularRescisaoAposMovimento() {
  if (!FAlterouMovim) return;
  FAlterouMovim = false;
  AjustaRescisao(TnUpdateKind::ukModify);
  if (!FEhComplDissidio && TemEventosCalculados() && FActCalcular) FActCalcular->Execute();
}

// ---------------------------------------------------------------- re-save

// Saved through the module as a person saves it, so that the undo and the
// effects of the save run again. A save that fails is undone and stops the
// calculation with its reason.
void TnRuvDMRescisao::RegravarRescisaoParaAjuste() {
  struct TnRegravando {
    bool& flag;
    explicit TnRegravando(bool& f) : flag(f) { flag = true; }
    ~TnRegravando() { flag = false; }
  } regravando(FRegravandoRescisaoAntesCalculo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Filtered()) ds.RefreshRecord();
  try {
    ds.Edit();
    if (TnField* tipo = ds.FindField("TIPOALTERACAOESOCIAL"))
      tipo->DefinirValor(TnValor(TAlteracaoRetificacao::PegarTipoAlteracaoEventos(ds, NomeClasse())));
    F("DIASSALDOSALARIO").DefinirValor(TnValor(InteiroOuZero(F("DIASSALDOSALARIO").Valor()) + 1));
    Gravar();
  } catch (const EAbort&) {
    if (Editando()) Cancelar();
    throw;
  } catch (const std::exception& e) {
    if (Editando()) Cancelar();
    GravarLogProcessosRescisao("TnRuvDMRescisao.RegravarRescisaoParaAjuste.Exception", e.what(), {}, false);
    throw EDatabaseError(kMsgRegravacaoAntesCalculo + std::string(e.what()));
  }
}

// ---------------------------------------------------------------- calculation

void TnRuvDMRescisao::actMCalcularRescisao(TnAction* sender, bool AEhExecucaoPeloAvisoPrevio) {
  if (FColetivo == TnTipoColetivo::tnColetivo || FColetivo == TnTipoColetivo::tnColetivoIndividual) return;
  if (FEhComplDissidio) return;
  if (!TemLinha() || Nulo("CODIGOFUNCCONTR")) return;
  ValidarParcelamentoFerias(true);
  TnTransacaoCalculoRescisao transacao(Contexto().Conexao());
  const bool alterada = DataRescisaoFoiAlterada();
  try {
    CalcularRescisaoNaTransacao(transacao, sender, alterada, AEhExecucaoPeloAvisoPrevio);
  } catch (...) {
    // A refusal before the engine ran: what was written is undone and the
    // row shows what is stored again.
    transacao.Desfazer();
    TnClientDataSet& ds = nClientDataSet();
    if (!alterada && !Editando() && !ds.Filtered() && ds.Active() && !ds.IsEmpty()) {
      try {
        ds.RefreshRecord();
      } catch (const std::exception& e) {
        GravarLogProcessosRescisao("TnRuvDMRescisao.actMCalcularRescisao.RefreshRecord", e.what(), {}, false);
      }
    }
    throw;
  }
}

void TnRuvDMRescisao::CalcularRescisaoNaTransacao(TnTransacaoCalculoRescisao& transacao, TnAction* sender,
                                                  bool alterada, bool AEhExecucaoPeloAvisoPrevio) {
  if (alterada) {
    const TnValor dataAntiga = F("DATARESC").OldValue(), pgtoAntigo = F("DATAPGTORESC").OldValue();
    FDataRescisao = dataAntiga.EhNulo() ? TnData() : dataAntiga.ComoData();
    FDataPgtoResc = pgtoAntigo.EhNulo() ? TnData() : pgtoAntigo.ComoData();
  } else {
    FDataRescisao = Data("DATARESC");
    FDataPgtoResc = Data("DATAPGTORESC");
    // A simulation writes nothing, not even the row's own save.
    if (!EhCalculoSimulado()) RegravarRescisaoParaAjuste();
  }
  folha::TnOrdenarEventos(Contexto().Conexao()).Processar();
  std::optional<TnConexaoSemControle> semControle(std::in_place);
  ValidarLoteRescisao();
  if (Int("CODIGOCAUSA") == 99) throw EDatabaseError(kMsgCausa99NaoCalcula);
  FCalculando = true;
  DesabilitaAcao();
  try {
    PrepararCalculoRescisao(alterada);
    if (!EhCalculoSimulado()) GerarExclusaoS1210();
    transacao.Confirmar();
    ExecutarCalculoRescisao(alterada, AEhExecucaoPeloAvisoPrevio);
  } catch (...) {
    FinalizarCalculoRescisao(sender, alterada);
    throw;
  }
  FinalizarCalculoRescisao(sender, alterada);
  semControle.reset();
  ExecutarCalculoPatronaleSocial();
  if (!NomeDeDissidio(Nome())) PublicarSelecaoRescisao();
}

// The checks of the dates and the engine's preparation of the month.
void TnRuvDMRescisao::PrepararCalculoRescisao(bool /*alterada*/) {
  const int empresa = Int("CODIGOEMPRESA"), contrato = Int("CODIGOFUNCCONTR"), tipo = Int("TIPORESCISAO");
  TnData d = FDataRescisao;
  if (!EhCalculoSimulado()) {
    if (tipo != 1) {
      const bool outroMes = FDataRescisao.InicioDoMes() != FDataPgtoResc.InicioDoMes();
      if (outroMes &&
          !PegarTemRegistro("PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :E AND DATAINICIALFOLHA = :D",
                            {{"E", empresa}, {"D", FDataRescisao.InicioDoMes()}}))
        throw EDatabaseError(kMsgComplementarAntesCalculoNormal);
      d = FDataPgtoResc;
    }
    FDadosRescisao.Configurar(empresa, contrato, Int("AVISOPREVIO"), Int("CODIGOPERCALCULO"), tipo, d, FEhReintegracao);
    FDadosRescisao.ConfigurarSequencia(Int("COMPLEMENTAR"));
    FDadosRescisao.PodeCalcular();
    FDadosRescisao.CriarCalculo();
  } else {
    // A simulation prepares no monthly calculation; the engine still needs
    // to know which termination it calculates.
    FDadosRescisao.Configurar(empresa, contrato, Int("AVISOPREVIO"), Int("CODIGOPERCALCULO"), tipo, d, FEhReintegracao);
    FDadosRescisao.ConfigurarSequencia(Int("COMPLEMENTAR"));
  }
  TnData inicio = folha::CalcularDataInicialRescisao(empresa, contrato, FDataRescisao, FDataAdm).inicio;
  const bool semLimite = FHeAvisoPrevio || FSimulado != 0 || EhCalculoSimulado();
  if (!semLimite && folha::ExcedeLimiteDiasCalculoRescisao(inicio, FDataRescisao)) throw EDatabaseError(kMsgMais32Dias);
}

// The engine's run and what the person sees of it.
void TnRuvDMRescisao::ExecutarCalculoRescisao(bool alterada, bool /*porAviso*/) {
  TnAviso avisos;
  avisos.DefinirEmpresa(Texto("CODIGOEMPRESA"));
  avisos.DefinirContrato(Texto("CODIGOFUNCCONTR"));
  // A simulation computes without writing and prepares no monthly run.
  FDadosRescisao.simulado = EhCalculoSimulado();
  // The memory the run keeps: the row asks for it on the web executable,
  // the calculation-memory control elsewhere; without one, none.
  if (HttpExe() || EhHttpExe())
    FDadosRescisao.memoria = folha::MemoriaPedidaNaRescisao(Texto("USAMEMCALC"));
  else
    FDadosRescisao.memoria = FControleMemCalc && FControleMemCalc->Estado() != TnEstadoMemCalc::Desligado;
  const bool calculou = FDadosRescisao.CalcularRescisao(&avisos);
  const bool dissidio = NomeDeDissidio(Nome());
  if (Cloud() || EhCloud()) {
    if (!avisos.Vazio()) nShowMessage(LinhasEmHtml(avisos.ObterMensagensEmString()));
  } else if (!dissidio) {
    avisos.Listar();
  }
  if (!calculou) throw EDatabaseError(kMsgRescisaoNaoCalculada);
  if (FDadosRescisao.CalculoNormal()) {
    if (alterada)
      ExecutarSQLDireto(Contexto().Conexao(), kTextoFuncContratoUpd3,
                        TnParametros{2, Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR")});
    IntegrarRescisaoCalculoMensal();
    if (!Cloud() && !EhCloud()) {
      AtualizarDM("TnRuvDMCalculoEvento", "_FichaFin", Int("CODIGOEMPRESA"));
      AtualizarDM("TnRuvDMCalculoRateio", "_FichaFin", Int("CODIGOEMPRESA"));
    }
  }
  if (!EhCalculoSimulado() && !Cloud() && !EhCloud()) {
    const std::string filtro = MontarFiltroContrato();
    for (const char* classe : {"TnRuvDMRescisaoEvento", kClasseRescisaoRateio, "TnRuvDCRescisaoRateio"})
      AtualizarDMRecord(classe, filtro);
  }
}

// The closing steps, whatever happened.
void TnRuvDMRescisao::FinalizarCalculoRescisao(TnAction* /*sender*/, bool alterada) {
  FCalculando = false;
  try {
    HabilitaAcao();
    TnClientDataSet& ds = nClientDataSet();
    if (!alterada && !ds.Filtered() && ds.Active() && !ds.IsEmpty() && !Editando()) ds.RefreshRecord();
    if (!Cloud() && !EhCloud()) {
      const std::string filtro = MontarFiltroContrato();
      for (const char* instancia : {"TnRuvDMRescisaoOut", "TnRuvDMReciboFeriasResc", "TnRuvDMFeriasEventoResc"})
        AtualizarDMRecord(instancia, filtro);
      AtualizarDM("TnRuvDMRescisaoEventoProf", Int("CODIGOEMPRESA"));
    }
  } catch (const std::exception& e) {
    GravarLogProcessosRescisao("TnRuvDMRescisao.actMCalcularRescisao.Finalizar", e.what(), {}, false);
  }
}

// ---------------------------------------------------------------- FGTS debts

void TnRuvDMRescisao::actDebitoFGTS(TnAction* /*sender*/) {
  if (!TemLinha() || Nulo("CODIGOFUNCCONTR")) return;
  if (!EhHttp()) FAvisos.clear();
  ExecutarCalculoPatronaleSocial();
  GerarDebitosFGTSRescisao();
}

void TnRuvDMRescisao::GerarDebitosFGTSRescisao() {
  const folha::TnRuvUtilFGTSDigital utilitario;
  const folha::iFGTSDigital& fgtsDigital = utilitario;
  const TnData dataResc = Data("DATARESC");
  if (!fgtsDigital.RescisaoNoFGTSDigital(dataResc)) return;
  TnAviso avisos;  // what the generation has to say besides its success
  folha::TnRuvGerarFGTSRescisao gerador(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"), Int("COMPLEMENTAR"),
                                        dataResc.InicioDoMes(), Data("DATAPGTORESC"), &avisos);
  try {
    gerador.Executar();
  } catch (const folha::EnRegraFolha& e) {
    throw EDatabaseError(e.what());
  }
  if (!EhHttp() && !avisos.Vazio())
    avisos.Listar();
  else
    nShowMessage(kMsgDebitosFGTSRescisaoAtualizados);
}

}  // namespace corvane
