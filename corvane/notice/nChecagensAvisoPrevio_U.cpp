#include "nChecagensAvisoPrevio_U.h"

#include <string>

#include "nRuvDMFUNCAVISOPREVIO_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasChecagemRescisao_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

bool TnChecagensAvisoPrevio::Individual() const { return modulo_.Coletivo() == TnTipoColetivo::tnIndividual; }

bool TnChecagensAvisoPrevio::PodeQuestionar() const {
  return modulo_.Cloud() || EhCloud() || modulo_.Interativo() || InterlocutorDe(modulo_.Contexto()) != nullptr;
}

void TnChecagensAvisoPrevio::Questionar(const std::string& texto, const char* campo) {
  if (!PodeQuestionar()) {
    modulo_.FAvisos.push_back(texto);
    return;
  }
  if (nMessageDlg(texto, PegarTipoDialogTypeWarning(false), {"Sim", "Não"}) != 0) AbortarRotina(texto, campo);
}

void TnChecagensAvisoPrevio::ValidarTipoAviso() {
  if (modulo_.Int("AVISOPREVIO") == payroll::kAvisoAusenciaDispensa)
    throw EnField("AVISOPREVIO", kMsgAvisoAusenciaDispensa);
}

// A partly worked notice of other days than the union's asks.
void TnChecagensAvisoPrevio::ValidarDiasAvisoSindicato() {
  TnRuvDMFUNCAVISOPREVIO& m = modulo_;
  if (m.Int("AVISOPREVIO") != payroll::kAvisoTrabalhadoParcial || m.ModoTeste() || fw::ModoTeste()) return;
  m.ConfiguraFuncionario();
  const TnValor doSindicato = m.ValorSindicato("DIASAVISOTRAB");
  const int dias = doSindicato.EhNulo() ? 0 : doSindicato.ComoInteger();
  if (m.Int("DIASAVISOTRAB") != dias) Questionar(kPerguntaAvisoDiasSindicato, "DIASAVISOTRAB");
}

bool TnChecagensAvisoPrevio::SepararHorasApt() const {
  return PegarTemRegistro("CFGEMPRESARUV", "SEPARARHORASAPT", "CODIGOEMPRESA = :E AND SEPARARHORASAPT = '1'",
                          {{"E", modulo_.Int("CODIGOEMPRESA")}});
}

// The eSocial period the change reaches: the termination's month, or the
// earlier of the stored and the new one of a changed row.
TnData TnChecagensAvisoPrevio::DataReferenciaPeriodo() const {
  const TnRuvDMFUNCAVISOPREVIO& m = modulo_;
  const bool editando = m.nClientDataSet().State() == TnDataSetState::dsEdit;
  const auto antiga = [&m](const char* campo) {
    const TnValor v = m.F(campo).OldValue();
    return v.EhNulo() ? TnData() : v.ComoData();
  };
  if (m.Int("TIPORESCISAO") <= 1) {
    const TnData nova = m.Data("DATARESC"), velha = editando ? antiga("DATARESC") : TnData();
    return !velha.EhZero() && velha < nova ? velha : nova;
  }
  const TnData nova = m.Data("DATAPGTORESC"), velha = editando ? antiga("DATAPGTORESC") : TnData();
  return !velha.EhZero() && (nova.EhZero() || velha < nova) ? velha : nova;
}

void TnChecagensAvisoPrevio::ValidarPeriodosApuracao() {
  if (modulo_.Importacao()) return;
  if (modulo_.nClientDataSet().State() == TnDataSetState::dsEdit) RecusarSeNoLote();
  if (!SepararHorasApt()) return;
  const TnData referencia = DataReferenciaPeriodo();
  if (referencia.EhZero()) return;
  TneSocialUtil::ValidarPeriodoApuracaoeSocial(modulo_.Contexto().Conexao(), modulo_.Int("CODIGOEMPRESA"),
                                               referencia.InicioDoMes(), kIndApuracaoMensal,
                                               TnPeriodoFechado::Recusar);
}

void TnChecagensAvisoPrevio::DescartarDataAvisoSemUso() {
  TnRuvDMFUNCAVISOPREVIO& m = modulo_;
  if (!m.SemForm() && m.Int("TIPORESCISAO") <= 1 && !m.EstadoCampo("DATAAVPREVIO").enabled && !m.Nulo("DATAAVPREVIO"))
    m.F("DATAAVPREVIO").DefinirValor(TnValor());
}

void TnChecagensAvisoPrevio::ValidarAdmissao() {
  if (!Individual() || modulo_.Data("DATARESC").EhZero()) return;
  modulo_.ChecarDemissaoAntesAdmissao();
}

// The cause grants stability: always, or after the first year of service.
bool TnChecagensAvisoPrevio::CausaDaEstabilidade() {
  TnRuvDMFUNCAVISOPREVIO& m = modulo_;
  m.ConfiguraFuncionario();
  if (m.FlagCausa("ESTABILRESC") == 1) return true;
  return m.FlagCausa("ESTABILRESC2") == 1 && !m.FDataAdm.EhZero() && m.Data("DATARESC") >= m.FDataAdm.SomarAnos(1);
}

void TnChecagensAvisoPrevio::QuestionarEstabilidade() {
  TnRuvDMFUNCAVISOPREVIO& m = modulo_;
  if (!Individual() || !payroll::VerificarAvisoPrevioTrabalhado(m.Int("AVISOPREVIO")) || !CausaDaEstabilidade()) return;
  const TnData aviso = m.Data("DATAAVPREVIO");
  if (!payroll::VerificarDataExistenteEmAfastamento(m.Int("CODIGOEMPRESA"), m.Texto("CODIGOFUNCCONTR"), aviso,
                                                   aviso.EhZero() ? aviso : aviso.SomarDias(m.Int("DIASAVISOTRAB"))))
    return;
  Questionar(kPerguntaAvisoEstabilidade, "DATAAVPREVIO");
}

void TnChecagensAvisoPrevio::QuestionarDataBase() {
  TnRuvDMFUNCAVISOPREVIO& m = modulo_;
  if (!Individual() || m.Importacao() || !payroll::VerificarAvisoPrevioTrabalhado(m.Int("AVISOPREVIO")) ||
      !CausaDaEstabilidade())
    return;
  if (!payroll::VerificarDataExistenteDissidioColetivo(m.Int("CODIGOEMPRESA"), m.Data("DATAAVPREVIO"), m.Data("DATARESC"),
                                                     m.Int("AVISOPREVIO"), m.Int("DIASAVINDEN"), m.Int("DIASAVISOTRAB"),
                                                     m.Texto("CODIGOFUNCCONTR")))
    return;
  Questionar(kPerguntaAvisoDataBase, "DATARESC");
}

void TnChecagensAvisoPrevio::ValidarPeriodoDoAviso() {
  if (!SepararHorasApt() || modulo_.Data("DATAAVPREVIO").EhZero()) return;
  TneSocialUtil::ValidarPeriodoApuracaoeSocial(modulo_.Contexto().Conexao(), modulo_.Int("CODIGOEMPRESA"),
                                               modulo_.Data("DATAAVPREVIO"), kIndApuracaoMensal,
                                               TnPeriodoFechado::Recusar);
}

void TnChecagensAvisoPrevio::RecusarSeNoLote() {
  if (modulo_.SemForm() || !Individual()) return;
  if (const std::string lote = modulo_.LoteColetivoDoFuncionario(); !lote.empty())
    throw EDatabaseError(kMsgAvisoNoLote + lote);
}

bool TnChecagensAvisoPrevio::PossuiRescisaoCadastrada() {
  TnRuvDMFUNCAVISOPREVIO& m = modulo_;
  if (!m.TemLinha() || m.Nulo("CODIGOFUNCCONTR")) return false;
  return PegarTemRegistro("RESCISAO", "CODIGOFUNCCONTR", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                          {{"E", m.Int("CODIGOEMPRESA")}, {"C", m.Int("CODIGOFUNCCONTR")}});
}

bool TnChecagensAvisoPrevio::ExisteCalculoMesRescisao() {
  TnRuvDMFUNCAVISOPREVIO& m = modulo_;
  const TnData resc = m.Data("DATARESC");
  if (resc.EhZero()) return false;
  return PegarTemRegistro("CALCULOEVENTO C JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
                          "P.CODIGOPERCALCULO = C.CODIGOPERCALCULO",
                          "C.CODIGOFUNCCONTR",
                          "P.CODIGOTIPOCALC = 1 AND P.DATAINICIALFOLHA <= :D AND P.DATAFINALFOLHA >= :D AND "
                          "C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C",
                          {{"D", resc}, {"E", m.Int("CODIGOEMPRESA")}, {"C", m.Int("CODIGOFUNCCONTR")}});
}

}  // namespace corvane
