#include "nAviso_U.h"

#include <algorithm>
#include <utility>

#include "nControleMensagem_U.h"
#include "nInterlocutor_U.h"
#include "platform/framework/values/nLog_U.h"

namespace fw {

namespace {

TnTipoMensagem TipoNaArvore(TnTipoAviso tipo) {
  switch (tipo) {
    case TnTipoAviso::Titulo: return TnTipoMensagem::Titulo;
    case TnTipoAviso::Aviso: return TnTipoMensagem::Aviso;
    case TnTipoAviso::Erro: return TnTipoMensagem::Erro;
    case TnTipoAviso::Confirmacao: return TnTipoMensagem::Titulo;
    case TnTipoAviso::Inconsistencia: return TnTipoMensagem::Aviso;
    case TnTipoAviso::Informacao: return TnTipoMensagem::Informacao;
    case TnTipoAviso::MensagemFinal: return TnTipoMensagem::AvisoFinal;
  }
  return TnTipoMensagem::Informacao;
}

// Puts one item in a tree: headings open a group for the items after them,
// errors mark the group failed, closing messages stay outside any group.
void ColocarNaArvore(const TnItemAviso& item, TnControleMensagem& arvore, TnNoMensagem* pai,
                     TnNoMensagem*& titulo) {
  const TnTipoMensagem tipo = TipoNaArvore(item.tipo);
  if (item.tipo == TnTipoAviso::Titulo) {
    titulo = arvore.MsgTree(tipo, TextoItemAviso(item), pai, true);
    return;
  }
  TnNoMensagem* grupo = item.tipo == TnTipoAviso::MensagemFinal ? pai : (titulo ? titulo : pai);
  TnNoMensagem* no = arvore.MsgTree(tipo, TextoItemAviso(item), grupo);
  if (item.tipo == TnTipoAviso::Erro) arvore.SetarIconErro(no);
}

}  // namespace

std::string TextoItemAviso(const TnItemAviso& item) {
  std::string contexto;
  if (!item.codigoEmpresa.empty()) contexto = "Empresa " + item.codigoEmpresa;
  if (!item.codigoContrato.empty()) {
    if (!contexto.empty()) contexto += " / ";
    contexto += "Contrato " + item.codigoContrato;
  }
  return contexto.empty() ? item.texto : contexto + ": " + item.texto;
}

TnAviso::TnAviso(TnControleMensagem& arvore, TnNoMensagem* pai) : arvore_(&arvore), pai_(pai) {}

void TnAviso::Adicionar(TnTipoAviso tipo, std::string texto, std::string empresa, std::string contrato) {
  TnItemAviso item{tipo, std::move(texto), empresa.empty() ? empresa_ : std::move(empresa),
                   contrato.empty() ? contrato_ : std::move(contrato)};
  if (arvore_) ColocarNaArvore(item, *arvore_, pai_, tituloAtual_);
  itens_.push_back(std::move(item));
}

void TnAviso::AddTituloMensagem(std::string texto, std::string empresa, std::string contrato) {
  Adicionar(TnTipoAviso::Titulo, std::move(texto), std::move(empresa), std::move(contrato));
}
void TnAviso::AddAviso(std::string texto, std::string empresa, std::string contrato) {
  Adicionar(TnTipoAviso::Aviso, std::move(texto), std::move(empresa), std::move(contrato));
}
void TnAviso::AddErro(std::string texto, std::string empresa, std::string contrato) {
  Adicionar(TnTipoAviso::Erro, std::move(texto), std::move(empresa), std::move(contrato));
}
void TnAviso::AddConfirmacao(std::string texto, std::string empresa, std::string contrato) {
  Adicionar(TnTipoAviso::Confirmacao, std::move(texto), std::move(empresa), std::move(contrato));
}
void TnAviso::AddInconsistencia(std::string texto, std::string empresa, std::string contrato) {
  Adicionar(TnTipoAviso::Inconsistencia, std::move(texto), std::move(empresa), std::move(contrato));
}
void TnAviso::AddInformacao(std::string texto, std::string empresa, std::string contrato) {
  Adicionar(TnTipoAviso::Informacao, std::move(texto), std::move(empresa), std::move(contrato));
}
void TnAviso::AddMensagemFinal(std::string texto, std::string empresa, std::string contrato) {
  Adicionar(TnTipoAviso::MensagemFinal, std::move(texto), std::move(empresa), std::move(contrato));
}

std::size_t TnAviso::Quantidade(TnTipoAviso tipo) const {
  return static_cast<std::size_t>(
      std::count_if(itens_.begin(), itens_.end(), [tipo](const TnItemAviso& item) { return item.tipo == tipo; }));
}

void TnAviso::Limpar() {
  itens_.clear();
  tituloAtual_ = nullptr;
}

std::string TnAviso::ObterMensagensEmString(std::string_view separador) const {
  std::string texto;
  for (const auto& item : itens_) {
    if (!texto.empty()) texto += separador;
    texto += TextoItemAviso(item);
  }
  return texto;
}

void TnAviso::PreencherArvore(TnControleMensagem& arvore, TnNoMensagem* pai) const {
  TnNoMensagem* titulo = nullptr;
  for (const auto& item : itens_) ColocarNaArvore(item, arvore, pai, titulo);
}

void TnAviso::Listar() const {
  // A list over a process's tree is shown with that tree, by its owner.
  if (itens_.empty() || arvore_) return;
  ITnInterlocutor* interlocutor = InterlocutorAtual();
  if (!interlocutor) {
    Logar("TnAviso", ObterMensagensEmString("\n"));
    return;
  }
  TnControleMensagem arvore;
  PreencherArvore(arvore, nullptr);
  interlocutor->MostrarMensagens(arvore);
}

}  // namespace fw
