#pragma once
// The results of the EFD-Reinf audits: one row per finding of a run
// (cdsResultado: the company's name, "EFD-Reinf", the finding's identity in
// the run, the auditor's name, the finding's text and whether a review found
// it solved), grouped by company, validation and auditor, each group showing
// "%d Registros"; a reviewed row reads "Sim" and is drawn green, any other
// "Não" and red.
#include <memory>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace ostrel {

inline constexpr const char* kValidacaoEFDReinf = "EFD-Reinf";

class TnRuvFrmAuditoriaEFDReinf {
 public:
  TnRuvFrmAuditoriaEFDReinf();

  // The results emptied and their fields laid again.
  void Recriar();
  void Adicionar(const std::string& empresa, const std::string& nome, const std::string& auditoria, int hashCode);
  // The current row's review.
  void Conferir(bool resolvido);
  fw::TnClientDataSet& cdsResultado() { return *resultado_; }

  static constexpr const char* kCamposChave = "Empresa;Validacao;Nome;HashCode";
  static constexpr const char* kIndice = "Empresa;Validacao;Nome";
  // "3 Registros".
  static std::string TextoGrupo(int quantidade);
  // "Sim" for "1", "Não" otherwise.
  static std::string TextoConferido(const std::string& conferido);
  // The font's colour of a row: green when reviewed and solved, red otherwise.
  static std::string CorDaLinha(const std::string& conferido);

 private:
  std::unique_ptr<fw::TnClientDataSet> resultado_;
};

}  // namespace ostrel
