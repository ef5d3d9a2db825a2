#pragma once
// The data-module bases that record eSocial operations. In the same apply
// that writes a row (the provider's after-update step, inside transaction 1,
// after the module's own after-update steps), the base asks
//   GerarTransacaoParaRegistro(delta, kind)  this row records at all?
//   EventoHabilitado(company)                the event is on for the company?
// and then calls GerarTransacaoeSocial(company), which hands the layer the
// row's operation: PegarNomeTabela, PegarTipoOperacao(kind), the key
// (CamposChaveeSocial) and the fields of PegarClientDataSetEventoeSocial.
// A module overriding GerarTransacaoeSocial (to make sure the worker's
// admission event exists first) calls the base's to record its own event.
// The layer's failure fails the row, and so the whole save.
//
// TnDMClientDataSeteSocial sits on TnDMClientDataSet;
// TnDMClientDataSetRescisaoeSocial on the termination-aware base.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "nCamadaESocial_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace bookkeeping {

// The row being applied as the layer takes it: every data field, its new
// value else its old one.
std::vector<TnCampoOperacao> CamposDoDelta(const fw::TnDelta& delta);

template <class TBase>
class TnDMeSocialDe : public TBase {
 public:
  void AfterConstruction() override;

  // ---- Hooks, in slot order.
  // The base asks the layer for the company and PegarNomeTabela.
  virtual bool EventoHabilitado(int codigoEmpresa);
  // The dataset standing for the record; the base: the module's own.
  virtual fw::TnClientDataSet* PegarClientDataSetEventoeSocial();
  // The base: the module's table.
  virtual std::string PegarNomeTabela() const;
  // The base asks the layer (insert 1, modify 2, delete 3).
  virtual int PegarTipoOperacao(fw::TnUpdateKind kind);
  // ";"-joined; the base: ChavePrimaria.
  virtual std::string CamposChaveeSocial() const;
  // A field of CamposChaveeSocial the row does not hold (the day an
  // alteration takes effect), from the row's fields; the base: null.
  virtual fw::TnValor ValorChaveForaDaLinha(std::string_view campo, const std::vector<TnCampoOperacao>& campos);
  // Whether this saved row records an operation; the base: always.
  virtual bool GerarTransacaoParaRegistro(const fw::TnDelta& delta, fw::TnUpdateKind kind);
  // Records the current record's operation through the layer.
  virtual void GerarTransacaoeSocial(int codigoEmpresa);
  // The eSocial action: records the current row's operation in a
  // transaction of its own (joined when one is open). A disabled event runs
  // AoRecusarEvento, when set, instead.
  virtual void actGerarTransacaoeSocial();
  // Whether the form shows the eSocial button.
  virtual bool PodeVisualizarBotaoeSocial() const { return false; }

  // The action's enabled state, which a module may set.
  bool AcaoGerarTransacaoHabilitada() const { return acaoHabilitada_; }
  void SetAcaoGerarTransacaoHabilitada(bool habilitada) { acaoHabilitada_ = habilitada; }
  // Raised by the action when the event is not enabled (a module's message).
  std::function<void()> AoRecusarEvento;

 protected:
  // The operation GerarTransacaoeSocial hands the layer.
  TnOperacaoESocial MontarOperacao(int codigoEmpresa);
  // CODIGOEMPRESA of the row being saved (else of the current row), else
  // the module's company.
  int EmpresaDoRegistro() const;

 private:
  void AposGravarRegistro(fw::TnDelta& delta, fw::TnUpdateKind kind);
  void GerarComo(const fw::TnDelta* delta, fw::TnUpdateKind kind, std::string descricao, int codigoEmpresa);

  const fw::TnDelta* delta_ = nullptr;
  fw::TnUpdateKind kind_ = fw::TnUpdateKind::ukInsert;
  std::string descricao_;
  bool acaoHabilitada_ = true;
};

extern template class TnDMeSocialDe<fw::TnDMClientDataSet>;
extern template class TnDMeSocialDe<fw::TnDMClientDataSetRescisao>;

class TnDMClientDataSeteSocial : public TnDMeSocialDe<fw::TnDMClientDataSet> {};
class TnDMClientDataSetRescisaoeSocial : public TnDMeSocialDe<fw::TnDMClientDataSetRescisao> {};

// The row's eSocial action a module puts on its form.
inline constexpr const char* kAcaoGerarTransacaoeSocial = "GerarTransacaoeSocial";
inline constexpr const char* kCaptionGerarTransacaoeSocial = "Gerar Transação eSocial";

// The descriptions the bases record with.
inline constexpr const char* kDescricaoGravacaoRegistro = "Gravação do registro";
inline constexpr const char* kDescricaoGeracaoManual = "Geração da Transação Manualmente";

}  // namespace bookkeeping
