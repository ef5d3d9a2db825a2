// The clones and master-detail links of TnClientDataSet.
#include <algorithm>

#include "nClientDataSet_U.h"

namespace fw {

// Makes this dataset a second cursor over the rows of fonte: the row store is shared, while
// fields, state and position are its own. What it had before is closed and dropped. With
// manterConfiguracao the filters, index and range come along too.
void TnClientDataSet::CloneCursor(TnClientDataSet& fonte, bool manterConfiguracao) {
  if (Active()) Close();
  campos_.clear();
  temCalculados_ = -1;
  dados_ = fonte.dados_;
  for (const auto& c : fonte.campos_) {
    // A field is created for the dataset it belongs to, so the source's objects cannot be shared
    // and their settings are copied one by one.
    auto novo = NovoCampo(*this, c->Indice(), c->Def());
    novo->DisplayLabel = c->DisplayLabel;
    novo->DisplayFormat = c->DisplayFormat;
    novo->EditMask = c->EditMask;
    novo->Required = c->Required;
    novo->ReadOnly = c->ReadOnly;
    novo->Visible = c->Visible;
    novo->ProviderFlags = c->ProviderFlags;
    novo->CustomConstraint = c->CustomConstraint;
    novo->ConstraintErrorMessage = c->ConstraintErrorMessage;
    novo->DefaultValue = c->DefaultValue;
    novo->Definicao = c->Definicao;
    campos_.push_back(std::move(novo));
  }
  indices_ = fonte.indices_;
  logChanges_ = fonte.logChanges_;
  if (manterConfiguracao) {
    filtroTexto_ = fonte.filtroTexto_;
    filtro_ = fonte.filtro_;
    filtrado_ = fonte.filtrado_;
    filtroModuloTexto_ = fonte.filtroModuloTexto_;
    filtroModulo_ = fonte.filtroModulo_;
    indiceCampos_ = fonte.indiceCampos_;
    indiceNome_ = fonte.indiceNome_;
    indiceCamposDef_ = fonte.indiceCamposDef_;
    range_ = fonte.range_;
  }
  // A source in the middle of an edit still gives a clone in browse state, as the edit belongs to
  // the source.
  estado_ = fonte.Active() ? TnDataSetState::dsBrowse : TnDataSetState::dsInactive;
  // A version number no built view carries, so the clone builds its own view instead of relying on
  // an old one.
  versaoVista_ = ~std::uint64_t{0};
  cursorLinha_ = -1;
  if (Active()) First();
}

// Links this dataset to a master so that it shows the rows matching the master's current one. The
// field lists pair up by position and must be equally long and not empty; a null master just
// removes the link.
void TnClientDataSet::DefinirMestre(TnClientDataSet* mestre, std::string_view camposMestre,
                                    std::string_view camposDetalhe) {
  // The old master holds handlers that point to this object, so they go first; otherwise its
  // scrolling would keep moving this dataset.
  if (mestre_) {
    mestre_->AfterScroll.Remover(ligacaoMestre_);
    mestre_->AoMudarDados.Remover(ligacaoDadosMestre_);
    auto& d = mestre_->detalhes_;
    d.erase(std::remove(d.begin(), d.end(), this), d.end());
  }
  mestre_ = nullptr;
  camposMestre_.clear();
  camposDetalhe_.clear();
  if (mestre) {
    camposMestre_ = mestre->IndicesDosCampos(camposMestre);
    camposDetalhe_ = IndicesDosCampos(camposDetalhe);
    if (camposMestre_.size() != camposDetalhe_.size() || camposMestre_.empty())
      throw EDatabaseError("Campos do mestre e do detalhe não correspondem: " + std::string(camposMestre) + " / " +
                           std::string(camposDetalhe));
    // Set only once the lists agree, so the error above leaves the dataset without a master.
    mestre_ = mestre;
    mestre->detalhes_.push_back(this);
    auto acompanhar = [this](TnClientDataSet&) {
      if (!Active()) return;
      // Saves a pending detail row before the view changes to another master row.
      if (EmEdicao()) Post();
      ReconstruirVista(-1);
      First();
    };
    ligacaoMestre_ = mestre->AfterScroll.Adicionar(acompanhar);
    ligacaoDadosMestre_ = mestre->AoMudarDados.Adicionar(acompanhar);
  }
  // Only the view changes here: a row being edited stays as it is.
  if (Active()) ReconstruirVista(-1);
}

}  // namespace fw
