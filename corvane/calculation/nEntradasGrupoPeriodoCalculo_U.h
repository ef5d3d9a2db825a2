#pragma once
// The inputs of a calculation period created for a group of companies: the
// processing group, the typed companies (codes and ranges) and whether a
// company's failure lets the others be saved. Reads the period module's
// dataset state (only a new row offers them) and, for the holiday check,
// the processing group's companies (EmpresasGrupoCalculo); answers what
// the inputs hold and when each may be typed, and keeps the form's free
// inputs (nExtrasFormulario_U.h) showing the same.
#include <string>

namespace corvane {

class TnRuvDMPeriodoCalculo;

inline constexpr const char* kCaptionGrupoProcessamento = "Grupo Processamento";
inline constexpr const char* kCaptionEmpresasGrupo = "Empresas";
inline constexpr const char* kCaptionPermiteErro = "Permite Erro";
inline constexpr const char* kHintPermiteErro = "Permitir erro na duplicação do período de cálculo!";
// The names of the group inputs on the form and the command line.
inline constexpr const char* kEntradaGrupoProcessamento = "CodigoGrupoProc";
inline constexpr const char* kEntradaEmpresasGrupo = "Empresas";
inline constexpr const char* kEntradaPermiteErro = "PermiteErro";

// Owned by the period module.
class TnEntradasGrupoPeriodo {
 public:
  explicit TnEntradasGrupoPeriodo(TnRuvDMPeriodoCalculo& dm) : dm_(dm) {}
  TnEntradasGrupoPeriodo(const TnEntradasGrupoPeriodo&) = delete;
  TnEntradasGrupoPeriodo& operator=(const TnEntradasGrupoPeriodo&) = delete;

  int GrupoProcessamento() const { return grupoProcessamento_; }
  void SetGrupoProcessamento(int grupo);
  const std::string& EmpresasGrupo() const { return empresasGrupo_; }
  void SetEmpresasGrupo(std::string empresas);
  bool PermiteErro() const { return permiteErro_; }
  void SetPermiteErro(bool v);

  // The group and the typed companies open while a row is inserted.
  void AvaliarControles();
  // Empties the group and its companies and evaluates the inputs again.
  void Limpar();
  // The three free inputs of the form, after DATAPGTODIRET.
  void Declarar();
  // The companies the row's period is for, as the holiday check reads them:
  // the row's company, or with the module shown the group's and the typed
  // ones.
  std::string EmpresasDoPeriodo() const;

 private:
  // The module's values are the inputs' model: the form shows what they hold.
  void Sincronizar();

  TnRuvDMPeriodoCalculo& dm_;
  int grupoProcessamento_ = 0;
  std::string empresasGrupo_;
  bool permiteErro_ = true;
  bool grupoHabilitado_ = false, empresasHabilitadas_ = false, permiteErroHabilitado_ = false;
};

}  // namespace corvane
