#pragma once
// The occurrences (errors and warnings) the government returned for the
// transactions (ESOCIALTRANSACAORETORNO): the eSocial list and its EFD-Reinf
// form, the forms the status lists show as the pane of their current row in
// the web front end, and their lookups. From an occurrence the person opens
// the registration that caused it (positioned on its record, the field to
// mend focused) and the help site's page about it. The lists ask for no menu
// entry of their own; the lookups have theirs.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace fw {
class TnDMConexao;
}

namespace ostrel {

inline constexpr const char* kChaveOcorrencia = "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;CODIGOOCORRENCIA;SEQ";
inline constexpr const char* kCampoAbrirDocs = "ABRIRDOCS";
inline constexpr const char* kDicaAbrirCadastro = "Duplo clique para abrir o cadastro";
inline constexpr const char* kFormularioNaoEncontrado = "Formulário não encontrado!";
// The installation's help site (https) and its EFD-Reinf page.
inline constexpr const char* kVariavelSiteAjuda = "TAVIREL_AJUDA_ESOCIAL";
inline constexpr const char* kVariavelAjudaReinf = "TAVIREL_AJUDA_EFDREINF";

class TnRuvDMeSocialTransacaoRetorno : public fw::TnDMClientDataSet {
 public:
  std::string ChavePrimaria() const override { return kChaveOcorrencia; }
  int PegarTipoObjeto() const override { return fw::kTipoClasseCadastro; }
  std::string PegarVerificaSelecao() const override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void nClientDataSetBeforeOpen() override;
  void ValidarDado() override {}
  bool CarimbaRegistro() const override { return false; }

  // The value list of TIPO (EFD-Reinf: "Aviso" for 2).
  virtual void ConfigurarValoresTipo();
  // The help page of the current occurrence, handed to the face to open;
  // nothing while the installation names no help site.
  virtual void AbrirAjuda();
  // The double click: the registration that caused the current occurrence,
  // positioned on its record. Nothing without NOMEFORMULARIO; "Formulário
  // não encontrado!" for a class without a main action here.
  void AbrirCadastro();

  // The lookup twin named ("" none).
  const std::string& ClasseConsulta() const { return consulta_; }

 protected:
  virtual bool EhReinf() const { return false; }
  std::string consulta_ = "nRuvDCeSocialTransacaoRetorno";
};

class TnRuvDMEFDReinfTransacaoRetorno : public TnRuvDMeSocialTransacaoRetorno {
 public:
  void ConfigurarValoresTipo() override;
  void AbrirAjuda() override;
  void DepoisConfigurar() override;

 protected:
  bool EhReinf() const override { return true; }
};

// The panes of the status lists in the web front end.
class TnRuvDMEFDReinfTransacaoRetornoPendente : public TnRuvDMEFDReinfTransacaoRetorno {};
class TnRuvDMeSocialTransacaoRetornoEnviadas : public TnRuvDMEFDReinfTransacaoRetorno {};
class TnRuvDMeSocialTransacaoRetornoValidadas : public TnRuvDMEFDReinfTransacaoRetorno {};
class TnRuvDMeSocialTransacaoRetornoRejeitadasDuplicidade : public TnRuvDMEFDReinfTransacaoRetorno {};
class TnRuvDMeSocialTransacaoRetornoRejeitadasIntervencao : public TnRuvDMEFDReinfTransacaoRetorno {};
// Opened by the EFD-Reinf work area, whatever the selection.
class TnRuvDMEFDReinfTransacaoRetornoAreaTrabalho : public TnRuvDMEFDReinfTransacaoRetorno {
 public:
  std::string PegarVerificaSelecao() const override { return {}; }
};

class TnRuvDCeSocialTransacaoRetorno : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarCampo(fw::TnField* campo) override;
};
class TnRuvDCEFDReinfTransacaoRetorno : public TnRuvDCeSocialTransacaoRetorno {};

// The key values of the record behind a transaction in the registration
// over `tabelaModulo` whose key fields are `chaveModulo`: the transaction's
// key data (its event's own data table, else ESOCIALDADOS) when they come
// from that table, with the company added; else the common key fields of
// the record of that table joined to the origin's. Empty when nothing is
// known. Every name that reaches a statement is one the dictionary declares
// for its table (a stored field the origin does not declare is left out of
// the condition) and every value is bound; a value that is not an integer
// and a field given twice raise.
std::map<std::string, std::int64_t> ValoresChaveCadastro(fw::TnDMConexao& conexao, int empresa,
                                                         std::int64_t transacao, const std::string& tabelaModulo,
                                                         const std::vector<std::string>& chaveModulo);

}  // namespace ostrel

namespace nRuvDMeSocialTransacaoRetorno_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialTransacaoRetorno_U
