#pragma once
// The payroll rules on a person's data, shared by every screen that writes
// a person (the person and contract registries, the admission steps): the
// fields are found by name, and a field the screen does not carry is not
// checked. Every failing field is reported at once (EnCampos); an empty
// optional field passes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/interface/nErrosCampos_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace payroll {

// Messages the rules give (the registries' own checks use the same texts).
inline constexpr const char* kMsgPISInvalido = "Número do PIS inválido!";
inline constexpr const char* kMsgTituloEleitorInvalido = "Número do Título de Eleitor inválido!";
inline constexpr const char* kMsgDataNascimentoInvalida = "Data de Nascimento inválida.";

// The current row of ds: CPFFUNC a valid CPF, PISFUNC a valid PIS/NIS,
// TITELEIT a valid voter title, NOMEFUNC without digits, DATANASC neither
// in the future nor before 1900, the PIS registration and the RG issue not
// before the birth, the licence's and the RNE's validity not before their
// issue, ENDERELETR an e-mail address.
void ValidarDadoFuncPessoa(const fw::TnClientDataSet& ds);
// The same rules on one field only, as the person leaves it (the CPF, the
// PIS, the e-mail checked before the save): an EnField on that field when
// one of its rules fails.
void ValidarCampoFuncPessoa(const fw::TnClientDataSet& ds, std::string_view campo);
// The same rules' errors added to a save's (a field refused already keeps
// its own message).
void ColetarErrosFuncPessoa(const fw::TnClientDataSet& ds, std::vector<fw::TnErroCampo>& erros);

// The CPF and the PIS/NIS as eSocial takes them: the digits alone.
inline std::string PegarCPFeSocial(std::string_view cpf) { return fw::SomenteDigitos(cpf); }
inline std::string PegarPISeSocial(std::string_view pis) { return fw::SomenteDigitos(pis); }
// A birth date eSocial accepts: a date, after the year 1890 and not after
// hoje.
bool ValidouDataNascimentoeSocial(const std::optional<fw::TnData>& nascimento, fw::TnData hoje = fw::TnData::Hoje());

// Whether a text is written as an e-mail address (one '@', a name before it,
// a domain with a dot after it, no blanks).
bool EhEnderecoEletronico(std::string_view texto);

}  // namespace payroll
