// The notice's checks before a save, in their order (ValidarDado), the two
// questions that also run as their fields are left, and the refusal of the
// notice of a collective batch's member.
#include <string>

#include "nRuvDMFUNCAVISOPREVIO_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasChecagemRescisao_U.h"

namespace corvane {

// The questions wait for whoever drives the save: the web build, the form,
// or an interlocutor (the command line's --answer, the web client's dialogs).
bool TnRuvDMFUNCAVISOPREVIO::PodeQuestionar() const {
  return EhWebBuild() || Interativo() || InterlocutorDe(Contexto()) != nullptr;
}

// "Sim" goes on; "Não" gives the save up, on the field.
void TnRuvDMFUNCAVISOPREVIO::Questionar(const std::string& texto, const char* campo) {
  if (!PodeQuestionar()) {
    FAvisos.push_back(texto);
    return;
  }
  if (nMessageDlg(texto, PegarTipoDialogTypeWarning(false), {"Sim", "Não"}) != 0) AbortarRotina(texto, campo);
}

void TnRuvDMFUNCAVISOPREVIO::ValidarDado() {
  AdicionarLogProcessosRescisao("TnRuvDMFUNCAVISOPREVIO.ValidarDado");
  TnRuvDmRescisaoBase::ValidarDado();
  ValidarTipoAviso();
  ValidarDiasAvisoSindicato();
  if (!Importacao()) ValidarPeriodosApuracao();
  // A notice date the kind does not take is not kept.
  if (!SemForm() && Int("TIPORESCISAO") <= 1 && !EstadoCampo("DATAAVPREVIO").enabled && !Nulo("DATAAVPREVIO"))
    F("DATAAVPREVIO").DefinirValor(TnValor());
  ValidarAdmissao();
  QuestionarEstabilidade();
  QuestionarDataBase();
  if (SepararHorasApt() && !Data("DATAAVPREVIO").EhZero())
    TneSocialUtil::ValidarPeriodoApuracaoeSocial(Contexto().Conexao(), Int("CODIGOEMPRESA"), Data("DATAAVPREVIO"),
                                                 kIndApuracaoMensal, TnPeriodoFechado::Recusar);
}

void TnRuvDMFUNCAVISOPREVIO::ValidarTipoAviso() {
  if (Int("AVISOPREVIO") == folha::kAvisoAusenciaDispensa) throw EnField("AVISOPREVIO", kMsgAvisoAusenciaDispensa);
}

// A partly worked notice of other days than the union's asks.
void TnRuvDMFUNCAVISOPREVIO::ValidarDiasAvisoSindicato() {
  if (Int("AVISOPREVIO") != folha::kAvisoTrabalhadoParcial || ModoTeste() || fw::ModoTeste()) return;
  ConfiguraFuncionario();
  const TnValor doSindicato = ValorSindicato("DIASAVISOTRAB");
  const int dias = doSindicato.EhNulo() ? 0 : doSindicato.ComoInteger();
  if (Int("DIASAVISOTRAB") != dias) Questionar(kPerguntaAvisoDiasSindicato, "DIASAVISOTRAB");
}

bool TnRuvDMFUNCAVISOPREVIO::SepararHorasApt() const {
  return PegarTemRegistro("CFGEMPRESARUV", "SEPARARHORASAPT", "CODIGOEMPRESA = :E AND SEPARARHORASAPT = '1'",
                          {{"E", Int("CODIGOEMPRESA")}});
}

// The eSocial period the change reaches: the termination's month, or the
// earlier of the stored and the new one of a changed row.
TnData TnRuvDMFUNCAVISOPREVIO::DataReferenciaPeriodo() const {
  const bool editando = nClientDataSet().State() == TnDataSetState::dsEdit;
  const auto antiga = [this](const char* campo) {
    const TnValor v = F(campo).OldValue();
    return v.EhNulo() ? TnData() : v.ComoData();
  };
  if (Int("TIPORESCISAO") <= 1) {
    const TnData nova = Data("DATARESC"), velha = editando ? antiga("DATARESC") : TnData();
    return !velha.EhZero() && velha < nova ? velha : nova;
  }
  const TnData nova = Data("DATAPGTORESC"), velha = editando ? antiga("DATAPGTORESC") : TnData();
  return !velha.EhZero() && (nova.EhZero() || velha < nova) ? velha : nova;
}

void TnRuvDMFUNCAVISOPREVIO::ValidarPeriodosApuracao() {
  if (nClientDataSet().State() == TnDataSetState::dsEdit) RecusarSeNoLote();
  if (!SepararHorasApt()) return;
  const TnData referencia = DataReferenciaPeriodo();
  if (referencia.EhZero()) return;
  TneSocialUtil::ValidarPeriodoApuracaoeSocial(Contexto().Conexao(), Int("CODIGOEMPRESA"), referencia.InicioDoMes(),
                                               kIndApuracaoMensal, TnPeriodoFechado::Recusar);
}

void TnRuvDMFUNCAVISOPREVIO::ValidarAdmissao() {
  if (!Individual() || Data("DATARESC").EhZero()) return;
  ChecarDemissaoAntesAdmissao();
}

// The cause grants stability: always, or after the first year of service.
bool TnRuvDMFUNCAVISOPREVIO::CausaDaEstabilidade() {
  ConfiguraFuncionario();
  if (FlagCausa("ESTABILRESC") == 1) return true;
  return FlagCausa("ESTABILRESC2") == 1 && !FDataAdm.EhZero() && Data("DATARESC") >= FDataAdm.SomarAnos(1);
}

void TnRuvDMFUNCAVISOPREVIO::QuestionarEstabilidade() {
  if (!Individual() || !folha::VerificarAvisoPrevioTrabalhado(Int("AVISOPREVIO")) || !CausaDaEstabilidade()) return;
  const TnData aviso = Data("DATAAVPREVIO");
  if (!folha::VerificarDataExistenteEmAfastamento(Int("CODIGOEMPRESA"), Texto("CODIGOFUNCCONTR"), aviso,
                                                   aviso.EhZero() ? aviso : aviso.SomarDias(Int("DIASAVISOTRAB"))))
    return;
  Questionar(kPerguntaAvisoEstabilidade, "DATAAVPREVIO");
}

void TnRuvDMFUNCAVISOPREVIO::QuestionarDataBase() {
  if (!Individual() || Importacao() || !folha::VerificarAvisoPrevioTrabalhado(Int("AVISOPREVIO")) ||
      !CausaDaEstabilidade())
    return;
  if (!folha::VerificarDataExistenteDissidioColetivo(Int("CODIGOEMPRESA"), Data("DATAAVPREVIO"), Data("DATARESC"),
                                                     Int("AVISOPREVIO"), Int("DIASAVINDEN"), Int("DIASAVISOTRAB"),
                                                     Texto("CODIGOFUNCCONTR")))
    return;
  Questionar(kPerguntaAvisoDataBase, "DATARESC");
}

// Only where the form tells the batch: the notice of a batch's member is
// the batch's to change.
void TnRuvDMFUNCAVISOPREVIO::RecusarSeNoLote() {
  if (SemForm() || !Individual()) return;
  if (const std::string lote = LoteColetivoDoFuncionario(); !lote.empty()) throw EDatabaseError(kMsgAvisoNoLote + lote);
}

bool TnRuvDMFUNCAVISOPREVIO::PossuiRescisaoCadastrada() {
  if (!TemLinha() || Nulo("CODIGOFUNCCONTR")) return false;
  return PegarTemRegistro("RESCISAO", "CODIGOFUNCCONTR", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                          {{"E", Int("CODIGOEMPRESA")}, {"C", Int("CODIGOFUNCCONTR")}});
}

bool TnRuvDMFUNCAVISOPREVIO::ExisteCalculoMesRescisao() {
  const TnData resc = Data("DATARESC");
  if (resc.EhZero()) return false;
  return PegarTemRegistro("CALCULOEVENTO C JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
                          "P.CODIGOPERCALCULO = C.CODIGOPERCALCULO",
                          "C.CODIGOFUNCCONTR",
                          "P.CODIGOTIPOCALC = 1 AND P.DATAINICIALFOLHA <= :D AND P.DATAFINALFOLHA >= :D AND "
                          "C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C",
                          {{"D", resc}, {"E", Int("CODIGOEMPRESA")}, {"C", Int("CODIGOFUNCCONTR")}});
}

}  // namespace corvane
