#include "nControleImposto_U.h"

#include <algorithm>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValor_U.h"

namespace payroll {

using namespace fw;

namespace {

// The suite's lookup twin of the tax registry; the check below does not
// depend on it being registered.
constexpr const char* kClasseLookupImposto = "nPellDCImposto";

std::string Aparado(const std::string& texto) { return std::string(ApararEspacos(texto)); }

}  // namespace

std::shared_ptr<TnControleImposto> TnControleImposto::New(TnDMClientDataSet* dono) {
  return std::make_shared<TnControleImposto>(dono);
}

void TnControleImposto::AddImpostoGrupo(const std::string& grupo) {
  const std::string g = Aparado(grupo);
  if (!g.empty() && std::find(grupos_.begin(), grupos_.end(), g) == grupos_.end()) grupos_.push_back(g);
}

bool TnControleImposto::GrupoAceito(const std::string& grupoDoImposto) const {
  if (grupos_.empty()) return true;
  const std::string g = Aparado(grupoDoImposto);
  return std::any_of(grupos_.begin(), grupos_.end(), [&](const std::string& aceito) {
    return g == aceito ||
           (g.size() > aceito.size() && g.compare(0, aceito.size(), aceito) == 0 && g[aceito.size()] == '.');
  });
}

void TnControleImposto::CriarControleImposto() {
  criado_ = true;
  if (!dono_ || !codigo_ || !dono_->TemDefinicao(codigo_->Nome())) return;
  TnFieldDefinicao& def = dono_->GetDefinicao(codigo_->Nome());
  if (def.LinkLookupCadastro().empty() && def.LinkLookupDataSetNome().empty()) {
    def.SetLinkLookupCadastro(kClasseLookupImposto);
    if (variacao_) def.SetLinkKeyFields(codigo_->Nome() + ";" + variacao_->Nome());
    def.SetLinkLookupKeyFields("CODIGOIMPOSTO;VARIACAOIMPOSTO");
  }
  if (def.MensagemValorInvalido().empty()) def.SetMensagemValorInvalido(kMsgImpostoIncorreto);
}

bool TnControleImposto::ValidarImpostoGrupo() const {
  if (!codigo_) return true;
  return ValidarImpostoGrupo(codigo_->Valor(), variacao_ ? variacao_->Valor() : TnValor());
}

bool TnControleImposto::ValidarImpostoGrupo(const TnValor& codigo, const TnValor& variacao) const {
  if (codigo.EhNulo() || codigo.ComoString().empty()) return true;
  if (variacao.EhNulo()) return false;  // a code alone names no tax
  const TnValor grupo = PegarValorCampo("IMPOSTO", "CODIGOGRUPOIMPOSTO", "CODIGOIMPOSTO = :C AND VARIACAOIMPOSTO = :V",
                                        {{"C", codigo.ComoInteger()}, {"V", variacao.ComoInteger()}});
  if (grupo.EhNulo()) {
    // Registered without a group: only a control with no groups takes it.
    const bool existe = PegarTemRegistro("IMPOSTO", "CODIGOIMPOSTO", "CODIGOIMPOSTO = :C AND VARIACAOIMPOSTO = :V",
                                         {{"C", codigo.ComoInteger()}, {"V", variacao.ComoInteger()}});
    return existe && grupos_.empty();
  }
  return GrupoAceito(grupo.ComoString());
}

std::string TnControleImposto::NomesValoresImpostos() const {
  auto impostos = ExecutarSQL("SELECT DISTINCT CODIGOIMPOSTO, CODIGOGRUPOIMPOSTO FROM IMPOSTO WHERE "
                              "CODIGOGRUPOIMPOSTO IS NOT NULL ORDER BY CODIGOIMPOSTO");
  std::string lista;
  std::string ultimo;
  for (impostos->First(); !impostos->Eof(); impostos->Next()) {
    const std::string codigo = impostos->FieldByName("CODIGOIMPOSTO").ComoString();
    if (codigo == ultimo || !GrupoAceito(impostos->FieldByName("CODIGOGRUPOIMPOSTO").ComoString())) continue;
    lista += (lista.empty() ? "" : ";") + codigo + "=" + codigo;
    ultimo = codigo;
  }
  return lista;
}

void LigarControleImpostoGPSContrato(TnControleImposto& controle, TnClientDataSet& ds, bool decimoTerceiro) {
  controle.SetCodigoImposto(&ds.FieldByName(decimoTerceiro ? "CODIGOIMPOSTO13" : "CODIGOIMPOSTO"));
  controle.SetVariacaoImposto(&ds.FieldByName(decimoTerceiro ? "VARIACAOIMPOSTO13" : "VARIACAOIMPOSTO"));
  controle.LimparImpostoGrupo();
  controle.AddImpostoGrupo(TnControleImpostoConst::GrupoGPS);
}

}  // namespace payroll
