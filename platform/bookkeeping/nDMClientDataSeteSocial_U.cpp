#include "nDMClientDataSeteSocial_U.h"

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

std::vector<TnCampoOperacao> CamposDoDelta(const TnDelta& delta) {
  std::vector<TnCampoOperacao> campos;
  for (int i = 0; i < delta.FieldCount(); ++i) {
    const TnField& f = delta.Field(i);
    if (!f.Calculado()) campos.push_back({f.Nome(), PegarValorDelta(delta, f.Nome())});
  }
  return campos;
}

namespace {

std::vector<TnCampoOperacao> CamposDaLinha(const TnClientDataSet& ds) {
  std::vector<TnCampoOperacao> campos;
  if (!ds.Active() || ds.IsEmpty()) return campos;
  for (int i = 0; i < ds.FieldCount(); ++i) campos.push_back({ds.Fields(i).Nome(), ds.Fields(i).Valor()});
  return campos;
}

int ComoEmpresa(const TnValor* v) {
  if (!v || v->EhNulo()) return 0;
  try {
    return v->ComoInteger();
  } catch (const EConvertError&) {
    return 0;
  }
}

}  // namespace

template <class TBase>
void TnDMeSocialDe<TBase>::AfterConstruction() {
  TBase::AfterConstruction();
  // Added after DataModuleCreate, so the module's own after-update steps
  // (side effects on other tables) run before the operation is recorded.
  this->nProvider().AfterUpdateRecord +=
      [this](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind kind) { AposGravarRegistro(delta, kind); };
}

template <class TBase>
bool TnDMeSocialDe<TBase>::EventoHabilitado(int codigoEmpresa) {
  return CamadaESocial(this->Contexto()).EventoHabilitado(codigoEmpresa, PegarNomeTabela());
}

template <class TBase>
TnClientDataSet* TnDMeSocialDe<TBase>::PegarClientDataSetEventoeSocial() {
  return &this->nClientDataSet();
}

template <class TBase>
std::string TnDMeSocialDe<TBase>::PegarNomeTabela() const {
  return this->TabelaPrincipal();
}

template <class TBase>
int TnDMeSocialDe<TBase>::PegarTipoOperacao(TnUpdateKind kind) {
  return CamadaESocial(this->Contexto()).TipoOperacao(kind);
}

template <class TBase>
std::string TnDMeSocialDe<TBase>::CamposChaveeSocial() const {
  return this->ChavePrimaria();
}

template <class TBase>
TnValor TnDMeSocialDe<TBase>::ValorChaveForaDaLinha(std::string_view, const std::vector<TnCampoOperacao>&) {
  return {};
}

template <class TBase>
bool TnDMeSocialDe<TBase>::GerarTransacaoParaRegistro(const TnDelta&, TnUpdateKind) {
  return true;
}

template <class TBase>
TnOperacaoESocial TnDMeSocialDe<TBase>::MontarOperacao(int codigoEmpresa) {
  TnOperacaoESocial op;
  op.codigoEmpresa = codigoEmpresa;
  op.tabela = PegarNomeTabela();
  op.tipoOperacao = PegarTipoOperacao(kind_);
  op.descricao = descricao_.empty() ? kDescricaoGeracaoManual : descricao_;
  op.modulo = this->NomeClasse().empty() ? this->Nome() : this->NomeClasse();
  op.instancia = this->Nome();
  op.dataSet = PegarClientDataSetEventoeSocial();
  // The saved row is the delta's; a cursor of the module's choice is read
  // where it stands.
  if (delta_ && op.dataSet == &this->nClientDataSet())
    op.campos = CamposDoDelta(*delta_);
  else if (op.dataSet)
    op.campos = CamposDaLinha(*op.dataSet);
  for (const std::string& k : SepararLista(CamposChaveeSocial())) {
    const TnValor* v = ValorCampoOperacao(op.campos, k);
    op.chave.push_back({k, v ? *v : ValorChaveForaDaLinha(k, op.campos)});
  }
  return op;
}

template <class TBase>
void TnDMeSocialDe<TBase>::GerarTransacaoeSocial(int codigoEmpresa) {
  TnContextoHost& contexto = this->Contexto();
  CamadaESocial(contexto).GravarOperacao(contexto.Conexao(), MontarOperacao(codigoEmpresa));
}

template <class TBase>
int TnDMeSocialDe<TBase>::EmpresaDoRegistro() const {
  int empresa = 0;
  if (delta_) {
    if (delta_->IndiceCampo("CODIGOEMPRESA") >= 0) {
      const TnValor v = PegarValorDelta(*delta_, "CODIGOEMPRESA");
      empresa = ComoEmpresa(&v);
    }
  } else if (const TnField* f = this->nClientDataSet().FindField("CODIGOEMPRESA");
             f && this->nClientDataSet().Active() && !this->nClientDataSet().IsEmpty()) {
    const TnValor v = f->Valor();
    empresa = ComoEmpresa(&v);
  }
  return empresa > 0 ? empresa : this->CodigoEmpresaDM();
}

// Sets the row being recorded for the hooks and clears it after, also when
// the layer fails.
template <class TBase>
void TnDMeSocialDe<TBase>::GerarComo(const TnDelta* delta, TnUpdateKind kind, std::string descricao, int codigoEmpresa) {
  struct TnRestaurar {
    TnDMeSocialDe& dm;
    ~TnRestaurar() {
      dm.delta_ = nullptr;
      dm.kind_ = TnUpdateKind::ukInsert;
      dm.descricao_.clear();
    }
  } restaurar{*this};
  delta_ = delta;
  kind_ = kind;
  descricao_ = std::move(descricao);
  if (codigoEmpresa == 0) codigoEmpresa = EmpresaDoRegistro();
  if (!EventoHabilitado(codigoEmpresa)) {
    if (!delta && AoRecusarEvento) AoRecusarEvento();
    return;
  }
  GerarTransacaoeSocial(codigoEmpresa);
}

template <class TBase>
void TnDMeSocialDe<TBase>::AposGravarRegistro(TnDelta& delta, TnUpdateKind kind) {
  if (!GerarTransacaoParaRegistro(delta, kind)) return;
  GerarComo(&delta, kind, kDescricaoGravacaoRegistro, 0);
}

template <class TBase>
void TnDMeSocialDe<TBase>::actGerarTransacaoeSocial() {
  if (!acaoHabilitada_) return;
  TnDMConexao& conexao = this->Contexto().Conexao();
  conexao.StartTransaction(1);
  try {
    GerarComo(nullptr, TnUpdateKind::ukInsert, kDescricaoGeracaoManual, 0);
    conexao.Commit(1);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
}

template class TnDMeSocialDe<TnDMClientDataSet>;
template class TnDMeSocialDe<TnDMClientDataSetRescisao>;

}  // namespace bookkeeping
