#pragma once
// What was imported for one admission of IMPXML (the CPF as stored there and
// the admission date): whether every code of the admission, or of its
// contractual alterations, has its payroll code, and whether an S-2206 or
// S-2306, a worker's S-2205 or a dependants' S-2205 was imported for it.
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

class TnRuvImpXMLSentinela {
 public:
  TnRuvImpXMLSentinela(fw::TnDMConexao& conexao, int codigoEmpresa);

  void SetarCPFAtual(std::string cpf) { cpf_ = std::move(cpf); }
  void SetarDataAdmAtual(fw::TnData data) { dataAdm_ = data; }

  bool DadosAdmissaoRelacionados() const;
  bool DadosAlteracaoRelacionados() const;
  bool AltContratualImportada() const;
  bool AltCadastralFuncImportada() const;
  bool AltCadastralDepImportada() const;

 private:
  // The Ids the statement selects for the admission (:E, :CPF, :D bound).
  std::vector<std::string> Ids(const char* sql) const;
  std::vector<std::pair<std::string, std::string>> Alteracoes() const;  // number, Id

  fw::TnDMConexao& conexao_;
  const int codigoEmpresa_;
  std::string cpf_;
  fw::TnData dataAdm_;
};

// The statuses of the company's imported admissions not yet written, as the
// sentinel gives them: the admission 2 when its codes are related, else 1;
// each alteration 0 when one of its kind was imported, else -1.
void AtualizarStatusImpXML(fw::TnDMConexao& conexao, int codigoEmpresa);

}  // namespace corvane
