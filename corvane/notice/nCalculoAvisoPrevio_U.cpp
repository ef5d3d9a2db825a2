// "Calcular Aviso Prévio": the notice at the cursor becomes the worker's
// termination. A termination module of its own ("_AvisoPrevio") receives a
// copy of the notice as a normal termination of the notice's sequence,
// posts it with the termination's own rules, applies it (its effects on the
// contract, periods and receipts) and calculates it, in notice mode.
//
// The copy, its effects and its calculation are one piece of work in
// transaction 1: their own transaction, or a savepoint of the caller's when
// one is open, so that the caller's work is never committed here and a
// failure at any step leaves nothing of the copy behind.
#include <exception>
#include <string>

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

namespace corvane {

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

void TnRuvDMFUNCAVISOPREVIO::CalcularAvisoPrevio() {
  AdicionarLogProcessosRescisao("TnRuvDMFUNCAVISOPREVIO.CalcularAvisoPrevio");
  if (!TemLinha() || Nulo("CODIGOFUNCCONTR")) return;
  if (ExisteCalculoMesRescisao()) throw EnField("DATARESC", kMsgAvisoCalculoNoMes);
  if (PossuiRescisaoCadastrada()) throw EDatabaseError(kMsgAvisoRecalcular);
  TnDMConexao& conexao = Contexto().Conexao();
  const int empresa = Int("CODIGOEMPRESA");
  const TnData resc = Data("DATARESC");
  if (!resc.EhZero() && EmpresaAtendeFaseamento(empresa, resc, kTipoEventoPeriodico) && SepararHorasApt())
    TneSocialUtil::ValidarPeriodoApuracaoeSocial(conexao, empresa, resc.InicioDoMes(), kIndApuracaoMensal,
                                                 TnPeriodoFechado::Recusar);
  TnRescisaoDoAviso rescisao{dynamic_cast<TnRuvDMRescisao*>(&PrepararDM(kClasseRescisao, kSufixoRescisaoDoAviso))};
  if (!rescisao.dm) throw EDatabaseError(std::string("Classe não registrada: ") + kClasseRescisao);
  {
    const TnConexaoSemControle semControle;
    TnTrabalhoAvisoPrevio trabalho(conexao);
    try {
      CopiarParaRescisao(*rescisao.dm);
      rescisao.dm->actMCalcularRescisao(nullptr, true);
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
  if (Individual()) AtualizarDMAlterados();
}

// The notice's fields the termination has, a normal termination of the
// notice's sequence; posted by the termination's own rules, then applied
// and (by the caller) calculated in notice mode.
void TnRuvDMFUNCAVISOPREVIO::CopiarParaRescisao(TnDMClientDataSet& modulo) {
  auto& rescisao = dynamic_cast<TnRuvDMRescisao&>(modulo);
  TnClientDataSet& destino = rescisao.nClientDataSet();
  const TnClientDataSet& origem = nClientDataSet();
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

std::string TnRuvDMFUNCAVISOPREVIO::CartaDoAviso() { return CartaAvisoDoCodigoSefip(TextoCausa("TIPOAFASTSEFIP")); }

bool TnRuvDMFUNCAVISOPREVIO::OferecerRelatorio() {
  if (!Individual() || Nulo("CODIGOCAUSA")) return false;
  return OferecerCartaAviso(TextoCausa("TIPOAFASTSEFIP"), FlagCausa("AVISOPREVREAV1") == 1,
                            FlagCausa("AVISOPREVREAV2") == 1, FlagCausa("AVISOPREVINDEN1") == 1,
                            FlagCausa("AVISOPREVINDEN2") == 1);
}

// "Sim" opens the letter of the cause, when it is installed.
void TnRuvDMFUNCAVISOPREVIO::EmitirCartaAviso() {
  if (!OferecerRelatorio() || !PodeQuestionar()) return;
  if (nMessageDlg(kPerguntaRelatorioAviso, PegarTipoDialogTypeWarning(true), {"Sim", "Não"}) != 0) return;
  AbrirRelatorioPorNome(CartaDoAviso(), *this);
}

}  // namespace corvane
