/*
 * Keeps audit findings in an in-memory dataset, one row for each, and supplies the texts and the
 * row colour for showing them. Adicionar appends a row as not yet checked, and Conferir changes
 * the flag of the current row. That flag is the text "0" or "1", which TextoConferido and
 * CorDaLinha translate.
 */
#include "nRuvFrmAuditoriaEFDReinf_U.h"

namespace ostrel {

using namespace fw;

TnRuvFrmAuditoriaEFDReinf::TnRuvFrmAuditoriaEFDReinf() { Recriar(); }

void TnRuvFrmAuditoriaEFDReinf::Recriar() {
  // Replaces the dataset together with its rows, so a reference to the old one must not be used
  // after this call.
  resultado_ = std::make_unique<TnClientDataSet>();
  struct TnColunaResultado {
    const char* nome;
    TnDefTipo tipo;
    bool visivel;
  };
  const TnColunaResultado colunas[] = {
      {"Empresa", {TnTipoCampo::String, 120}, false},  {"Validacao", {TnTipoCampo::String, 20}, false},
      {"HashCode", {TnTipoCampo::Integer}, false},     {"Nome", {TnTipoCampo::String, 200}, false},
      {"Auditoria", {TnTipoCampo::String, 5000}, true}, {"Conferido", {TnTipoCampo::String, 1}, true},
  };
  // The fields are defined before CreateDataSet, which builds the empty dataset from them.
  for (const TnColunaResultado& c : colunas) {
    TnField& f = resultado_->AdicionarCampo(c.nome, c.tipo);
    f.Visible = c.visivel;
  }
  resultado_->CreateDataSet();
  resultado_->SetnLogChanges(false);
  resultado_->SetIndexFieldNames(kIndice);
}

void TnRuvFrmAuditoriaEFDReinf::Adicionar(const std::string& empresa, const std::string& nome,
                                          const std::string& auditoria, int hashCode) {
  TnClientDataSet& ds = *resultado_;
  ds.Append();
  ds.FieldByName("Empresa").DefinirValor(empresa);
  ds.FieldByName("Validacao").DefinirValor(std::string(kValidacaoEFDReinf));
  ds.FieldByName("Nome").DefinirValor(nome);
  ds.FieldByName("Auditoria").DefinirValor(auditoria);
  ds.FieldByName("HashCode").DefinirValor(hashCode);
  ds.FieldByName("Conferido").DefinirValor(std::string("0"));
  ds.Post();
}

// Works on the row the cursor is on, so the caller has to move to the right finding first.
void TnRuvFrmAuditoriaEFDReinf::Conferir(bool resolvido) {
  TnClientDataSet& ds = *resultado_;
  ds.Edit();
  ds.FieldByName("Conferido").DefinirValor(std::string(resolvido ? "1" : "0"));
  ds.Post();
}

std::string TnRuvFrmAuditoriaEFDReinf::TextoGrupo(int quantidade) {
  return std::to_string(quantidade) + " Registros";
}

std::string TnRuvFrmAuditoriaEFDReinf::TextoConferido(const std::string& conferido) {
  return conferido == "1" ? "Sim" : "Não";
}

// Only the exact text "1" gives green; an empty value counts as not checked, as in TextoConferido.
std::string TnRuvFrmAuditoriaEFDReinf::CorDaLinha(const std::string& conferido) {
  return conferido == "1" ? "green" : "red";
}

}  // namespace ostrel
