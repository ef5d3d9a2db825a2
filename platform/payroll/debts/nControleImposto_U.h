#pragma once
// The tax-code control: binds a module's tax code field and its variation
// field to the tax registry (IMPOSTO), restricted to the tax groups added,
// and answers whether the pair typed belongs to those groups. The registry's
// groups are classification codes ("1.02" IRRF, "4.02" GPS): a tax of a
// sub-group ("1.02.01") belongs to its parent group too.
#include <memory>
#include <string>
#include <vector>

namespace fw {
class TnField;
class TnClientDataSet;
class TnDMClientDataSet;
class TnValor;
}  // namespace fw

namespace payroll {

// The groups the callers restrict their tax fields to.
struct TnControleImpostoConst {
  static constexpr const char* GrupoIRRF = "1.02";
  static constexpr const char* GrupoPIS = "1.06";
  static constexpr const char* GrupoGPSOutros = "1.13";
  static constexpr const char* GrupoFGTS = "4.01";
  static constexpr const char* GrupoGPS = "4.02";
  static constexpr const char* GrupoContribSindical = "4.03";
};

inline constexpr const char* kMsgImpostoIncorreto = "Imposto (código de recolhimento e variação) incorreto.";

class TnControleImposto {
 public:
  // dono: the module whose field definitions get the tax lookup when the
  // control is built; null for a control over plain fields.
  explicit TnControleImposto(fw::TnDMClientDataSet* dono = nullptr) : dono_(dono) {}
  static std::shared_ptr<TnControleImposto> New(fw::TnDMClientDataSet* dono = nullptr);

  void LimparImpostoGrupo() { grupos_.clear(); }
  void AddImpostoGrupo(const std::string& grupo);
  const std::vector<std::string>& ImpostoGrupos() const { return grupos_; }

  void SetCodigoImposto(fw::TnField* campo) { codigo_ = campo; }
  void SetVariacaoImposto(fw::TnField* campo) { variacao_ = campo; }
  fw::TnField* CodigoImposto() const { return codigo_; }
  fw::TnField* VariacaoImposto() const { return variacao_; }

  // Builds the pickers of the bound fields: the owner's code field looks up
  // the taxes of the groups (lookup twin "nPellDCImposto..." when the suite
  // registers one) and refuses others with the control's message.
  void CriarControleImposto();
  bool ControleCriado() const { return criado_; }

  // True when the bound pair is a tax of one of the groups, or when the code
  // is empty (nothing typed: whether it is required is the field's rule).
  // Without any group every registered tax is accepted.
  bool ValidarImpostoGrupo() const;
  // The same for a pair given by value.
  bool ValidarImpostoGrupo(const fw::TnValor& codigo, const fw::TnValor& variacao) const;

  // Whether a registry group code lies in one of the control's groups.
  bool GrupoAceito(const std::string& grupoDoImposto) const;

  // The codes of the registry's taxes in the control's groups as a panel's
  // choice list ("8301=8301"), the lookup a panel offers on the web client.
  std::string NomesValoresImpostos() const;

 private:
  fw::TnDMClientDataSet* dono_;
  std::vector<std::string> grupos_;
  fw::TnField* codigo_ = nullptr;
  fw::TnField* variacao_ = nullptr;
  bool criado_ = false;
};

// A contract's GPS tax control, restricted to the GPS group: bound to
// CODIGOIMPOSTO and VARIACAOIMPOSTO, or with `decimoTerceiro` to
// CODIGOIMPOSTO13 and VARIACAOIMPOSTO13 (the 13th salary's). Bound again
// whenever the dataset's fields may have been made anew.
void LigarControleImpostoGPSContrato(TnControleImposto& controle, fw::TnClientDataSet& ds, bool decimoTerceiro);

}  // namespace payroll
