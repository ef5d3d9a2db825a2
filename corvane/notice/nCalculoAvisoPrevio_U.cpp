#include "nCalculoAvisoPrevio_U.h"

#include <exception>
#include <string>

#include "nChecagensAvisoPrevio_U.h"
#include "nRuvDMFUNCAVISOPREVIO_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nControleConexao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "corvane/terminations/nRuvDMRescisao_U.h"
#include "corvane/terminations/nCalculoRescisao_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr const char* kPontoAvisoPrevio = "CALCULOAVISOPREVIO";

// The piece of work in transaction 1: undone unless confirmed.
class TnTrabalhoAvisoPrevio {
 public:
  explicit TnTrabalhoAvisoPrevio(TnDMConexao& con) : con_(con), aninhado_(con.InTransaction(1)) {
    if (aninhado_)
      con_.CriarPontoSalvamento(kPontoAvisoPrevio);
    else
      con_.StartTransaction(1);
  }
  ~TnTrabalhoAvisoPrevio() { Desfazer(); }
  TnTrabalhoAvisoPrevio(const TnTrabalhoAvisoPrevio&) = delete;
  TnTrabalhoAvisoPrevio& operator=(const TnTrabalhoAvisoPrevio&) = delete;
  void Confirmar() {
    aberto_ = false;
    if (aninhado_)
      con_.LiberarPonto(kPontoAvisoPrevio);
    else
      con_.Commit(1);
  }
  void Desfazer() noexcept {
    if (!aberto_) return;
    aberto_ = false;
    try {
      if (aninhado_)
        con_.DesfazerAtePonto(kPontoAvisoPrevio);
      else
        con_.RollBack(1);
    } catch (const std::exception& e) {
      // A step that failed may already have rolled the whole transaction back.
      GravarLogProcessosRescisao("TnRuvDMFUNCAVISOPREVIO.CalcularAvisoPrevio.RollBack", e.what(), {}, false);
    }
  }

 private:
  TnDMConexao& con_;
  bool aninhado_;
  bool aberto_ = true;
};

// The termination module of the notice, freed whatever happens.
struct TnRescisaoDoAviso {
  TnRuvDMRescisao* dm = nullptr;
  ~TnRescisaoDoAviso() {
    if (!dm) return;
    try {
      DestruirDMDefinitivo(kClasseRescisao, dm->Nome());
    } catch (const std::exception& e) {
      GravarLogProcessosRescisao("TnRuvDMFUNCAVISOPREVIO.CalcularAvisoPrevio.Destruir", e.what(), {}, false);
    }
  }
};

}  // namespace

void TnCalculoAvisoPrevio::Calcular() {
  TnRuvDMFUNCAVISOPREVIO& m = modulo_;
  AdicionarLogProcessosRescisao("TnRuvDMFUNCAVISOPREVIO.CalcularAvisoPrevio");
  if (!m.TemLinha() || m.Nulo("CODIGOFUNCCONTR")) return;
  if (checagens_.ExisteCalculoMesRescisao()) throw EnField("DATARESC", kMsgAvisoCalculoNoMes);
  if (checagens_.PossuiRescisaoCadastrada()) throw EDatabaseError(kMsgAvisoRecalcular);
  TnDMConexao& conexao = m.Contexto().Conexao();
  const int empresa = m.Int("CODIGOEMPRESA");
  const TnData resc = m.Data("DATARESC");
  if (!resc.EhZero() && EmpresaAtendeFaseamento(empresa, resc, kTipoEventoPeriodico) && checagens_.SepararHorasApt())
    TneSocialUtil::ValidarPeriodoApuracaoeSocial(conexao, empresa, resc.InicioDoMes(), kIndApuracaoMensal,
                                                 TnPeriodoFechado::Recusar);
  TnRescisaoDoAviso rescisao{dynamic_cast<TnRuvDMRescisao*>(&PrepararDM(kClasseRescisao, kSufixoRescisaoDoAviso))};
  if (!rescisao.dm) throw EDatabaseError(std::string("Classe não registrada: ") + kClasseRescisao);
  {
    const TnConexaoSemControle semControle;
    TnTrabalhoAvisoPrevio trabalho(conexao);
    try {
      CopiarParaRescisao(*rescisao.dm);
      rescisao.dm->Calculo().actMCalcularRescisao(nullptr, true);
      trabalho.Confirmar();
    } catch (const EAbort&) {
      trabalho.Desfazer();
      throw;
    } catch (const std::exception& e) {
      trabalho.Desfazer();
      GravarLogProcessosRescisao("TnRuvDMFUNCAVISOPREVIO.CalcularAvisoPrevio.Exception", e.what(), {}, false);
      throw EDatabaseError(e.what());
    }
  }
  EmitirCartaAviso();
  if (m.Coletivo() == TnTipoColetivo::tnIndividual) m.AtualizarDMAlterados();
}

// The notice's fields the termination has, a normal termination of the
// notice's sequence; posted by the termination's own rules, then applied
// and (by the caller) calculated in notice mode.
void TnCalculoAvisoPrevio::CopiarParaRescisao(TnDMClientDataSet& modulo) {
  auto& rescisao = dynamic_cast<TnRuvDMRescisao&>(modulo);
  TnClientDataSet& destino = rescisao.nClientDataSet();
  const TnClientDataSet& origem = modulo_.nClientDataSet();
  if (!destino.Active()) destino.Open();
  destino.SetIndexFieldNames("CODIGOEMPRESA;CodigoFuncContr;COMPLEMENTAR");
  destino.Append();
  try {
    for (int i = 0; i < origem.FieldCount(); ++i) {
      const TnField& campo = origem.Fields(i);
      if (campo.FieldKind() != TnFieldKind::fkData) continue;
      if (TnField* alvo = destino.FindField(campo.Nome()); alvo && alvo->FieldKind() == TnFieldKind::fkData)
        alvo->DefinirValor(campo.Valor());
    }
    destino.FieldByName("TIPORESCISAO").DefinirValor(TnValor(1));
    destino.FieldByName("COMPLEMENTAR").DefinirValor(origem.FieldByName("COMPLEMENTAR").Valor());
    rescisao.SetHeAvisoPrevio(false);
    destino.Post();
    rescisao.SetHeAvisoPrevio(true);
  } catch (...) {
    rescisao.SetHeAvisoPrevio(true);
    if (destino.EmEdicao()) destino.Cancel();
    throw;
  }
  try {
    rescisao.Gravar();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    rescisao.Cancelar();
    throw EDatabaseError(kMsgAvisoApplyRescisao + std::string(e.what()));
  }
}

std::string TnCalculoAvisoPrevio::CartaDoAviso() { return CartaAvisoDoCodigoSefip(modulo_.TextoCausa("TIPOAFASTSEFIP")); }

bool TnCalculoAvisoPrevio::OferecerRelatorio() {
  TnRuvDMFUNCAVISOPREVIO& m = modulo_;
  if (m.Coletivo() != TnTipoColetivo::tnIndividual || m.Nulo("CODIGOCAUSA")) return false;
  return OferecerCartaAviso(m.TextoCausa("TIPOAFASTSEFIP"), m.FlagCausa("AVISOPREVREAV1") == 1,
                            m.FlagCausa("AVISOPREVREAV2") == 1, m.FlagCausa("AVISOPREVINDEN1") == 1,
                            m.FlagCausa("AVISOPREVINDEN2") == 1);
}

// "Sim" opens the letter of the cause, when it is installed.
void TnCalculoAvisoPrevio::EmitirCartaAviso() {
  if (!OferecerRelatorio() || !checagens_.PodeQuestionar()) return;
  if (nMessageDlg(kPerguntaRelatorioAviso, PegarTipoDialogTypeWarning(true), {"Sim", "Não"}) != 0) return;
  AbrirRelatorioPorNome(CartaDoAviso(), modulo_);
}

}  // namespace corvane
