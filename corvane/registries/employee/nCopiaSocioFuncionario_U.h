#pragma once
// The name button of the person registry and of the complete registration:
// a new person is copied from a partner of the company (the company
// manager's partner lookup over SOCIO) or from an existing employee (the
// lookup of every employee). Where a lookup is not installed the copy is
// left out, without error.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/modules/nConsultaModal_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {
class TnDMClientDataSet;
}

namespace corvane {

inline constexpr const char* kMsgCopiarSoIncluindo =
    "Para copiar informações de Sócios / Funcionários deve-se dar \"F3-Incluir novo registro\" primeiramente !";
inline constexpr const char* kPerguntaCopiar = "Consulta Funcionários / Sócios Deseja Pesquisar / Copiar ?";
// The retification of registration data names the partners first.
inline constexpr const char* kPerguntaCopiarSocios = "Consulta Sócios / Funcionários Deseja Pesquisar / Copiar ?";
inline constexpr const char* kLegendaSocios = "Sócios";
inline constexpr const char* kLegendaFuncionarios = "Funcionários";

inline constexpr const char* kClasseConsultaFuncionarioTudo = "TnRuvDCFuncionarioTudo";
inline constexpr const char* kClasseConsultaSocio = "TnPellDCSocioFunc";

enum class TnOrigemCopia { Nenhuma, Socio, Funcionario };

// Only a row being inserted takes a copy (the message otherwise, and
// Nenhuma); then the person says from where, asked with `pergunta`.
TnOrigemCopia PerguntarOrigemCopia(const fw::TnClientDataSet& ds, const char* pergunta = kPerguntaCopiar);

// The name button: the question, then the copy chosen, then the name
// focused; nothing but the message outside an insertion.
void CopiarSocioOuFuncionario(fw::TnDMClientDataSet& dm, std::string_view campoNome,
                              const std::function<void()>& deSocio, const std::function<void()>& deFuncionario,
                              const char* pergunta = kPerguntaCopiar);

// The picking of a lookup's row is the framework's modal consultation.
using fw::EscolherDaConsulta;
using fw::TnLinhaConsulta;
using fw::ValorDaLinha;

// A partner of the active company, picked by name.
std::optional<TnLinhaConsulta> EscolherSocio();
// An employee of any company, picked by company, contract and name.
std::optional<TnLinhaConsulta> EscolherFuncionario();

// The partner into the person's fields (put in edit): each value that is
// not null, the name into `campoNome`, INSCRFEDERAL into CPFFUNC only for a
// CPF (TIPOINSCR 1), the start of the partnership into DATAADM; fields the
// dataset lacks are skipped.
void CopiarSocio(fw::TnClientDataSet& ds, const TnLinhaConsulta& socio, std::string_view campoNome);


}  // namespace corvane
