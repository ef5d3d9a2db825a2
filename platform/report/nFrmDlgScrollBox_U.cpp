#include "nFrmDlgScrollBox_U.h"

#include <stdexcept>

#include "platform/framework/interface/nDialogoEntradas_U.h"

namespace report {

using namespace fw;

std::string MsgTamanhoMaximoEntrada(const std::string& legenda, std::size_t tamanho) {
  return "O campo " + legenda + " aceita no máximo " + std::to_string(tamanho) + " caractere(s).";
}

TnFrmDlgScrollBox::TnEntrada& TnFrmDlgScrollBox::CriarEntrada(TnpqParamItem& item) {
  TnEntrada entrada;
  entrada.item = &item;
  entrada.nome = item.Alias();
  entrada.legenda = item.Caption();
  entrada.hint = item.Hint();
  entrada.obrigatoria = item.Required();
  entradas_.push_back(std::move(entrada));
  return entradas_.back();
}

std::string TnFrmDlgScrollBox::ValorEntrada(const TnEntrada& entrada) const {
  return entrada.item ? entrada.item->Texto() : std::string();
}

void TnFrmDlgScrollBox::Focar(std::size_t indice) {
  if (indice >= entradas_.size()) return;
  foco_ = indice;
  EntradaFocada(indice);
}

std::optional<std::string> TnFrmDlgScrollBox::AplicarTexto(std::size_t indice, const std::string& texto) {
  TnEntrada& entrada = entradas_.at(indice);
  if (entrada.tamanhoMaximo > 0 && texto.size() > entrada.tamanhoMaximo)
    return MsgTamanhoMaximoEntrada(entrada.legenda, entrada.tamanhoMaximo);
  if (auto recusa = RecusarTexto(entrada, texto)) return recusa;
  try {
    const TnTipoCampo tipo = entrada.item->Tipo().tipo;
    const bool textoLivre = tipo == TnTipoCampo::Nulo || tipo == TnTipoCampo::String;
    // A blank typed into a text input is a value (a fill character), not
    // the absence of one.
    if (textoLivre && !texto.empty() && ApararEspacos(texto).empty())
      entrada.item->SetValor(TnValor(texto));
    else
      entrada.item->SetAsString(texto);
  } catch (const std::runtime_error& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

void TnFrmDlgScrollBox::nBtnOkClick() {
  if (CheckValores()) modalResult_ = kMrOk;
}

void TnFrmDlgScrollBox::nBtnCancelClick() { modalResult_ = kMrCancel; }

int TnFrmDlgScrollBox::ShowModal() {
  modalResult_ = kMrNenhum;
  std::optional<std::size_t> foco;
  while (modalResult_ == kMrNenhum) {
    TnDialogoEntradas dialogo;
    dialogo.titulo = caption_;
    for (const TnEntrada& entrada : entradas_)
      dialogo.entradas.push_back({entrada.nome, entrada.legenda, entrada.hint, ValorEntrada(entrada),
                                  entrada.item->NomesValores().Vazia() ? std::string() : entrada.item->NomesValores().Escrever(";"),
                                  entrada.obrigatoria});
    dialogo.aoEntrar = [this](std::size_t i) {
      Focar(i);
      return descricao_;
    };
    dialogo.aplicar = [this](std::size_t i, const std::string& texto) { return AplicarTexto(i, texto); };
    dialogo.foco = foco;
    if (!nPerguntarDialogo(dialogo)) {
      nBtnCancelClick();
      break;
    }
    foco_.reset();
    nBtnOkClick();
    if (modalResult_ == kMrNenhum) foco = foco_ ? foco_ : std::optional<std::size_t>(0);
  }
  FormClose();
  return modalResult_;
}

}  // namespace report
