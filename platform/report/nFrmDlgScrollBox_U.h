#pragma once
// The dialog with a scroll box of inputs and OK and Cancel buttons. Each
// input is one of the dialog's parameter items (TnpqParamItem, as the
// process panels use them), placed under the previous one; the dialog is
// shown through the people interface (platform/framework/interface/
// nDialogoEntradas_U.h), so that the web client and the command line both
// answer it. OK closes the dialog only when CheckValores answers true; a
// refused OK shows the dialog again with the focus where CheckValores put it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "npqPowerParam_U.h"

namespace report {

class TnFrmDlgScrollBox {
 public:
  static constexpr int kMrNenhum = 0;
  static constexpr int kMrOk = 1;
  static constexpr int kMrCancel = 2;

  // One input of the scroll box.
  struct TnEntrada {
    TnpqParamItem* item = nullptr;
    std::string nome;
    std::string legenda;
    std::string hint;
    bool obrigatoria = false;
    std::size_t tamanhoMaximo = 0;  // 0: no limit
  };

  TnFrmDlgScrollBox() = default;
  virtual ~TnFrmDlgScrollBox() = default;
  TnFrmDlgScrollBox(const TnFrmDlgScrollBox&) = delete;
  TnFrmDlgScrollBox& operator=(const TnFrmDlgScrollBox&) = delete;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string v) { caption_ = std::move(v); }
  // The description area under the inputs.
  const std::string& Descricao() const { return descricao_; }
  void SetDescricao(std::string v) { descricao_ = std::move(v); }

  // Places an input for `item` under the previous one; its name, caption and
  // hint are the item's until changed.
  TnEntrada& CriarEntrada(TnpqParamItem& item);
  std::vector<TnEntrada>& Entradas() { return entradas_; }
  const std::vector<TnEntrada>& Entradas() const { return entradas_; }
  // The input's value as typed back ("" when it has none).
  std::string ValorEntrada(const TnEntrada& entrada) const;
  // Puts the focus on input i (reported to EntradaFocada).
  void Focar(std::size_t indice);
  std::optional<std::size_t> Foco() const { return foco_; }

  // Shows the dialog modally; kMrOk or kMrCancel.
  int ShowModal();
  int ModalResult() const { return modalResult_; }

  // The check of OK: true lets the dialog close.
  virtual bool CheckValores() { return true; }
  // OK: closes with kMrOk when CheckValores answers true.
  virtual void nBtnOkClick();
  // Cancel: closes with kMrCancel.
  virtual void nBtnCancelClick();
  // Run once as the dialog closes, whichever way.
  virtual void FormClose() {}

 protected:
  // An input received the focus.
  virtual void EntradaFocada(std::size_t /*indice*/) {}
  // A text typed into an input that the dialog refuses: the message, or
  // nullopt to let the item take it.
  virtual std::optional<std::string> RecusarTexto(const TnEntrada& /*entrada*/, const std::string& /*texto*/) const {
    return std::nullopt;
  }
  // Takes the text typed into input i: the refusal's message, or nullopt.
  std::optional<std::string> AplicarTexto(std::size_t indice, const std::string& texto);

 private:
  std::string caption_, descricao_;
  std::vector<TnEntrada> entradas_;
  std::optional<std::size_t> foco_;
  int modalResult_ = kMrNenhum;
};

// "O campo <legenda> aceita no máximo <n> caractere(s)."
std::string MsgTamanhoMaximoEntrada(const std::string& legenda, std::size_t tamanho);

}  // namespace report
