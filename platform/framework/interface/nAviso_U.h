#pragma once
// The warnings list of a run: headings, warnings, errors, confirmations,
// inconsistencies and closing messages collected while a process or a save
// goes on, each with the company and contract it concerns, and listed to the
// person at the end (or written straight into a process's message tree).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class TnControleMensagem;
class TnNoMensagem;

enum class TnTipoAviso { Titulo, Aviso, Erro, Confirmacao, Inconsistencia, Informacao, MensagemFinal };

struct TnItemAviso {
  TnTipoAviso tipo = TnTipoAviso::Aviso;
  std::string texto;
  std::string codigoEmpresa;   // empty: none
  std::string codigoContrato;  // empty: none
};

class TnAviso {
 public:
  TnAviso() = default;
  // Items also go into `arvore` as they come, under `pai` (the list does not
  // own the tree; Listar then leaves showing it to the tree's owner).
  explicit TnAviso(TnControleMensagem& arvore, TnNoMensagem* pai = nullptr);

  // The company and contract of the items added from now on without their own.
  void DefinirEmpresa(std::string codigoEmpresa) { empresa_ = std::move(codigoEmpresa); }
  void DefinirContrato(std::string codigoContrato) { contrato_ = std::move(codigoContrato); }

  void AddTituloMensagem(std::string texto, std::string empresa = {}, std::string contrato = {});
  void AddAviso(std::string texto, std::string empresa = {}, std::string contrato = {});
  void AddErro(std::string texto, std::string empresa = {}, std::string contrato = {});
  void AddConfirmacao(std::string texto, std::string empresa = {}, std::string contrato = {});
  void AddInconsistencia(std::string texto, std::string empresa = {}, std::string contrato = {});
  void AddInformacao(std::string texto, std::string empresa = {}, std::string contrato = {});
  void AddMensagemFinal(std::string texto, std::string empresa = {}, std::string contrato = {});

  const std::vector<TnItemAviso>& Itens() const { return itens_; }
  std::size_t Quantidade(TnTipoAviso tipo) const;
  bool TemErro() const { return Quantidade(TnTipoAviso::Erro) > 0; }
  bool Vazio() const { return itens_.empty(); }
  void Limpar();

  // Every item's text (with its company and contract) joined by `separador`.
  std::string ObterMensagensEmString(std::string_view separador = "\r\n") const;
  // The items as a message tree: each heading over the items after it,
  // closing messages at the end.
  void PreencherArvore(TnControleMensagem& arvore, TnNoMensagem* pai = nullptr) const;
  // Shows the items through the current interlocutor as a message tree
  // (nothing when empty; to the log when there is no interlocutor).
  void Listar() const;

 private:
  void Adicionar(TnTipoAviso tipo, std::string texto, std::string empresa, std::string contrato);

  std::vector<TnItemAviso> itens_;
  std::string empresa_;
  std::string contrato_;
  TnControleMensagem* arvore_ = nullptr;
  TnNoMensagem* pai_ = nullptr;
  TnNoMensagem* tituloAtual_ = nullptr;  // in arvore_
};

// An item's text as listed: "Empresa 1 / Contrato 25: texto" with the
// context it has.
std::string TextoItemAviso(const TnItemAviso& item);

}  // namespace fw
