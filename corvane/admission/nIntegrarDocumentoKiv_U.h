#pragma once
// Staging one admission document of the document portal: the rows the
// admission wizard works on, written through the wizard's own modules in
// import mode (their checks silent, no admission finished): the preliminary
// record (FUNCCONTRATOPRE, TnRuvDMFuncContratoPre), the required and the
// optional data (TnRuvDMDadosObrigatoriosAdmissao and
// TnRuvDMDadosNaoObrigatoriosAdmissao under the suffix "Kiv") and the
// draft dependants (DEPENDENTERASCUNHOKIV, TnRuvDMDependenteRascunhoKiv).
// Each module is made by class name for its step and destroyed at the
// step's end, also on error.
//
// A document is staged whole or not at all: the four steps run in one
// transaction 1. The same admission staged again (same company, CPF,
// admission date and eSocial category, not yet integrated) edits its
// preliminary record, keeping its contract code and eSocial registration,
// edits its two data rows, and its draft dependants are replaced.
//
// Every value copied into the first three tables passes through the field
// checker (nValidarFieldImportacaoKiv_U.h); DATAHORALCTO and DATAHORACADAST
// are never copied, the contract code never (the code is the company's next
// free one, or the staged one), the eSocial registration only into a new
// preliminary record.
#include <map>
#include <string>
#include <vector>

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace corvane {

inline constexpr const char* kNomeImportacaoSemNome = "IMPORTAÇÃO";
// The registration form of the qualification records, left out of the drafts.
inline constexpr const char* kFormQualificacaoKiv = "TnRuvDMeSocialQualif";

// A draft dependant of a document: the record's members by field key.
using TnRegistroDependenteKiv = std::map<std::string, std::string>;
// The document's "childrens" (a JSON array, or the JSON text of one) as its
// draft dependants: the categories but the qualification's, each its first
// "qtde" records (no more than it holds), in order. None when the text is
// not a non-empty array.
std::vector<TnRegistroDependenteKiv> DependentesDoDocumentoKiv(const std::string& childrens);

class TnIntegrarDocumentoKiv {
 public:
  // cadastro: the admission row of the document (its current row);
  // childrens: the document's sub-registrations.
  TnIntegrarDocumentoKiv(int codigoEmpresa, const fw::TnClientDataSet& cadastro, std::string childrens);

  // The four steps in one transaction; any error rolls the document back
  // and goes on. The staged contract code is FCodigoFuncContr afterwards.
  void IntegrarDocumento();

  int FCodigoEmpresa = 0;
  int FCodigoFuncContr = 0;

 private:
  void GravarPreliminar();
  void GravarDadosObrigatorios();
  void GravarDadosNaoObrigatorios();
  void GravarDependentes();

  const fw::TnClientDataSet& cadastro_;
  std::string childrens_;
};

}  // namespace corvane
