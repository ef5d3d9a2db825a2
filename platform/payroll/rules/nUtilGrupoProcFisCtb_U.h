#pragma once
// The processing-group controller the EFD-Reinf processes walk: the
// companies of a processing group (GRUPOEMPRESA of GRUPOPROCESSAM, the
// registry of "Grupos de Processamento") in code order, each with the
// inclusion list of the group's establishments of it. A group here holds
// whole companies, so every company carries all its establishments: the
// list is empty. One controller per user context (ControleGrupoProcessamento).
#include <functional>
#include <string>
#include <vector>

namespace fw {
class TnContextoHost;
}  // namespace fw

namespace payroll {

class TnUtilGrupoProcFisCtb {
 public:
  // Forgets the group and its companies.
  void Limpar();
  // Reads the group's companies on the context's connection; a group that
  // does not exist or holds none gives no companies.
  void SetCodigoGrupoProcessamento(int codigo);
  int CodigoGrupoProcessamento() const { return grupo_; }
  const std::vector<int>& Empresas() const { return empresas_; }
  // Runs the routine once per company, in order, that company current
  // (CodigoEmpresa, FiltroLstFiliais) during the call.
  void ForEach(const std::function<void()>& rotina);
  // The current company: 0 outside ForEach.
  int CodigoEmpresa() const { return atual_; }
  // The group's establishments of the current company: empty, all of them.
  std::string FiltroLstFiliais() const { return {}; }

 private:
  int grupo_ = 0;
  int atual_ = 0;
  std::vector<int> empresas_;
};

// The context's controller (the current context when none is given).
TnUtilGrupoProcFisCtb& ControleGrupoProcessamento();
TnUtilGrupoProcFisCtb& ControleGrupoProcessamento(fw::TnContextoHost& contexto);

}  // namespace payroll
