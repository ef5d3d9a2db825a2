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
#include <vector>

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

// The partner lookup's columns, in the order it answers them, each with the
// person's field it fills: nullptr the name (the caller's field), "" none
// (TIPOINSCR, which says whether INSCRFEDERAL is a CPF).
struct TnColunaSocio {
  const char* socio;
  const char* pessoa;
};
const std::vector<TnColunaSocio>& ColunasSocio();
inline constexpr int kInscricaoSocioCPF = 1;
// The partner's inscription is a CPF (TIPOINSCR 1).
bool SocioComCPF(const TnLinhaConsulta& socio);

// The person's columns (FUNCPESSOA) into the fields of the dataset (put in
// edit) that have their names, NOMEFUNC also into NOMEFUNCGRAVA where the
// dataset has it; false, nothing written, for a code without person.
bool PreencherComPessoa(fw::TnClientDataSet& ds, const fw::TnValor& codigoFuncPessoa);

// The company calculates teachers (CFGEMPRESARUV.UTILCALCPROF '1'): a copied
// employee keeps the calculation form of the contract copied, else form 1.
bool EmpresaCalculaProfessores(int codigoEmpresa);


}  // namespace corvane
