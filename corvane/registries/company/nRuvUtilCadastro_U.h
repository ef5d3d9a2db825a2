#pragma once
// Small readings the registries' checks share.
#include <string>
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

// An empty code reads as 0, which every "below 1" check refuses.
// An empty date reads as the zero date, which the date checks pass over.
inline fw::TnData DataOuZero(const fw::TnField& campo) { return campo.EhNulo() ? fw::TnData() : campo.ComoData(); }
// An empty amount reads as zero.
inline fw::TnDecimal DecimalOuZero(const fw::TnField& campo) { return campo.EhNulo() ? fw::TnDecimal() : campo.ComoDecimal(); }
// A text field's value without the blanks around it ("" when null).
inline std::string Aparado(const fw::TnField& campo) {
  return campo.EhNulo() ? std::string() : std::string(fw::ApararEspacos(campo.ComoString()));
}

// The current row's integer field, 0 while the dataset has no row (a screen
// opened on an empty table configures its fields all the same).
inline int InteiroDaLinha(const fw::TnClientDataSet& ds, std::string_view campo) {
  if (!ds.EmEdicao() && ds.IsEmpty()) return 0;
  return fw::InteiroOuZero(ds.FieldByName(campo));
}

// Empty or blanks only: what is left after trimming the right.
inline bool TextoEmBranco(const std::string& texto) { return texto.find_first_not_of(' ') == std::string::npos; }

// The caption of a column a lookup joins from another table, which the
// dictionary gives only to that table's own registry.
inline void RotularCampoJuntado(fw::TnClientDataSet& ds, std::string_view campo, const char* rotulo) {
  if (fw::TnField* f = ds.FindField(campo)) f->DisplayLabel = rotulo;
}

// A CNPJ field kept in its mask while the row is edited, typed with or
// without punctuation (numeric or alphanumeric); an empty one stays empty.
inline void FormatarCampoCNPJ(fw::TnClientDataSet& ds, std::string_view nomeCampo) {
  if (!ds.EmEdicao()) return;
  fw::TnField& campo = ds.FieldByName(nomeCampo);
  if (campo.EhNulo()) return;
  const std::string formatado = fw::FormatarInscrFederal(fw::tifCNPJ, campo.ComoString());
  if (formatado != campo.ComoString()) campo.DefinirValor(formatado);
}

// "CNPJ inválido!" on the field for a wrong check digit; an empty CNPJ
// passes when `aceitaVazio` (the save's required check is the one to refuse it).
inline void ChecarCampoCNPJ(const fw::TnClientDataSet& ds, const std::string& nomeCampo, bool aceitaVazio) {
  const fw::TnField& campo = ds.FieldByName(nomeCampo);
  const std::string cnpj = campo.EhNulo() ? std::string() : fw::RemoveEditFormat(campo.ComoString());
  if (aceitaVazio && cnpj.empty()) return;
  if (!fw::ValidarInscrFederal(fw::tifCNPJ, cnpj)) throw fw::EnField(nomeCampo, fw::kMsgCNPJInvalido);
}

}  // namespace corvane
