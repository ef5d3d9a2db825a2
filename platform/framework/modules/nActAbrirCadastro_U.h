#pragma once
// A card of a screen that opens a registry as the detail of the screen's
// current row (a wizard page's "Dependentes", "Plano de Saúde", ...): the
// registry's key fields (camposDetalhe) take the values of the master's
// fields (camposMestre), position by position. Pressing it posts a master
// row being edited first, checks that the registry is installed, and leaves
// the opening to the face that ran it (the web client opens the registry
// filtered on those values, the command line prints the `show` that lists
// them), each value taken from the master field as typed, never as
// statement text.
#include <string>

namespace fw {

class TnAction;
class TnDMClientDataSet;

struct TnDefAbrirCadastro {
  std::string nome;           // the card's tool button, without "act" ("AbrirDependente")
  std::string caption;        // the card's title ("Dependentes")
  std::string classe;         // the registry ("TnRuvDMDependente")
  std::string camposMestre;   // "CODIGOEMPRESA;CODIGOFUNCCONTR"
  std::string camposDetalhe;  // "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGODEPEND"
  bool inserirAoAbrir = false;  // the registry opens on a new row (the cloud's)
};

inline constexpr const char* kHintAbrirCadastro = "Abrir Cadastro";

// Adds the card to the module's form (ActionsDataSet): category "Actions
// Tavirel", hint "Abrir Cadastro", style "btn-grid-green", on the web, no
// rights control of its own (the registry's right decides when it opens).
TnAction& CriarActAbrirCadastro(TnDMClientDataSet& mestre, const TnDefAbrirCadastro& def);

// The opening itself, as the card runs it. EAction "O cadastro <caption>
// não está disponível nesta instalação." when the registry is not
// installed, and "Não há registro para abrir o cadastro." without a master row.
void AbrirCadastroDetalhe(TnDMClientDataSet& mestre, const TnDefAbrirCadastro& def);

std::string MensagemCadastroIndisponivel(const std::string& caption);

}  // namespace fw
