#pragma once
// The value an admission brought from the document portal stores in a
// staging field. The portal's admission is one row of text and decimal
// fields named after the complete registration's; a field the document left
// empty (null, or the text "null" in lower case; "NULL" is a value) gets the
// default the registration expects, the first rule of the list that names
// it; a few fields follow sibling fields of the same row (the experience
// dates, the union-contribution flags, the booklet salary); CPF, PIS and
// postal code are laid into their masks; the telephone numbers become
// integers. It raises nothing and asks nothing.
//
//   fw::TnValor v = TValidarFieldImportacaoKiv::New(campo)->DataInfoCadastro(cadastro).PegarValor();
//
// Reads the admission row (its fields by name), the contract type of its
// CODIGOTIPOCONTR (TIPOCONTRATO) and the global parameter gContabiliza.
//
// LOCALCTBRATEIO, which the list would give 0 (a value the registration
// does not have), is given 1 "Funcionário" when empty, the required-data
// step's own default.
#include <memory>
#include <optional>
#include <string>

#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnClientDataSet;
class TnField;
}  // namespace fw

namespace corvane {

class TValidarFieldImportacaoKiv {
 public:
  explicit TValidarFieldImportacaoKiv(const fw::TnField& campo) : FField(&campo) {}
  static std::unique_ptr<TValidarFieldImportacaoKiv> New(const fw::TnField& campo);
  // The admission row the sibling fields are read from; the checker itself.
  TValidarFieldImportacaoKiv& DataInfoCadastro(const fw::TnClientDataSet& cadastro);
  fw::TnValor PegarValor();
  // The checker as a JSON object (the field, its name, the row's field count).
  std::string ToJson() const;

 private:
  // The first default rule naming the field; nullopt when none does.
  std::optional<fw::TnValor> ValorPadrao() const;
  fw::TnValor DataExperiencia() const;
  std::string DescontaContribSindical() const;
  std::string DescontaAnoAdmissao() const;
  fw::TnValor SalarioCarne() const;
  fw::TnValor NumeroTelefone() const;
  const fw::TnField* Irmao(const char* nome) const;

  const fw::TnField* FField;
  std::string FNomeCampo;
  const fw::TnClientDataSet* FDataCadastro = nullptr;
};

// The key a portal document names a field by: its name trimmed and in
// upper case, the first "NCLIENTDATASET" taken out, then every "_"
// ("documentId" -> "DOCUMENTID").
std::string ChaveCampoImportacaoKiv(const std::string& nome);

// A text that stands for an empty value in a portal document: "null" in
// lower case.
bool EhNuloImportacaoKiv(const fw::TnValor& valor);

}  // namespace corvane
