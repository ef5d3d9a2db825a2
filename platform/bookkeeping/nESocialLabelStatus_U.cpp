#include "nESocialLabelStatus_U.h"

#include <utility>

#include "nESocialTransacao_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace bookkeeping {

using namespace fw;

std::string TextoStatusEsocial(int tipoAlteracao) {
  switch (tipoAlteracao) {
    case kTipoAlteracaoNenhuma: return kStatusEsocialSemAlteracao;
    case kTipoAlteracaoInclusao: return kStatusEsocialInclusao;
    case kTipoAlteracaoAlteracao: return kStatusEsocialAlteracao;
    case kTipoAlteracaoRetificacao:
    case kTipoAlteracaoRetificacaoCadastral: return kStatusEsocialRetificacao;
    default: return {};
  }
}

int TipoAlteracaoDoEstado(TnDataSetState estado) {
  switch (estado) {
    case TnDataSetState::dsBrowse: return kTipoAlteracaoNenhuma;
    case TnDataSetState::dsInsert: return kTipoAlteracaoInclusao;
    case TnDataSetState::dsEdit: return kTipoAlteracaoAlteracao;
    default: return -1;
  }
}

TneSocialLabelStatus::TneSocialLabelStatus(TnDMClientDataSet& dm, std::string campo, std::function<bool()> retificando)
    : TnRotuloStatus(dm, std::move(campo)), retificando_(std::move(retificando)) {
  AtualizaStatusLabelEsocial(dm.nClientDataSet().State());
}

void TneSocialLabelStatus::AtualizaStatusLabelEsocial(TnDataSetState estado) {
  AtualizaStatusLabelEsocial(TipoAlteracaoDoEstado(estado));
}

void TneSocialLabelStatus::AtualizaStatusLabelEsocial(int tipoAlteracao) { SetTexto(TextoStatusEsocial(tipoAlteracao)); }

void TneSocialLabelStatus::AoMudarEstado(TnClientDataSet& ds) {
  if (ds.State() == TnDataSetState::dsEdit && retificando_)
    AtualizaStatusLabelEsocial(retificando_() ? kTipoAlteracaoRetificacao : kTipoAlteracaoAlteracao);
  else
    AtualizaStatusLabelEsocial(ds.State());
}

}  // namespace bookkeeping
