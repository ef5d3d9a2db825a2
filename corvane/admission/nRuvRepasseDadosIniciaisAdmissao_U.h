#pragma once
// The hand-over of the admission wizard's first page ("Dados Iniciais") to
// the pages after it: the staged required and optional rows probed, the
// shared values those pages start from (the company's switches, the
// contract type's kind and scholarship flag, the CPF's digits, the union's
// discount month, the admission date, the eSocial category and the members
// of the import JSON the pages know), and the refresh of the staged rows
// that already exist with the values that have a column there.
//
// Reads the global parameters, TIPOCONTRATO, SINDCONTRIB and the two staged
// rows; writes the wizard's shared values, the staged admission's row flags
// and, in one block inside transaction 1 (required table first), the two
// staged rows of the company and contract, every value bound. A row not
// staged yet is not created here: its page inserts it when first shown.
#include <string>

#include "platform/framework/values/nData_U.h"

namespace report {
class IWizardControl;
}

namespace corvane {

inline constexpr const char* kMsgFalhaAtualizarDadosAdmissao =
    "Falha ao atualizar dados obrigatórios e não obrigatórios: ";

// What the first page hands over, from its row (or, in the web server, from
// the shared values).
struct TnDadosIniciaisRepasse {
  int codigoEmpresa = 0;
  int codigoFuncContr = 0;
  int codigoTipoContr = 0;
  int codigoSind = 0;
  std::string cpf;
  fw::TnData dataAdm;
  int categESocial = 0;
  std::string jsonImportacoes;
};

// The union's discount month: DESCONTADMASSISTENCIAL of its latest
// SINDCONTRIB row of kind 2; "1" without a union (0 or less) or such a row.
std::string MesDescontoSindicalAdmissao(int codigoSind);

// The staged rows of company and contract: in the cloud mode each existing
// row gives "EHREGISTRODADOOBRIGATORIO" / "EHREGISTRODADONAOOBRIGATORIO"
// "true" and its columns to the shared values; elsewhere the staged
// admission's row flags tell whether they exist.
void SondarPassosAdmissao(report::IWizardControl* wizard, int codigoEmpresa, int codigoFuncContr);

// The shared values of the later pages and the bound update of the staged
// rows (company and contract both non-zero). A failed update rolls
// transaction 1 back and raises kMsgFalhaAtualizarDadosAdmissao, a line
// break and the failure's own message.
void RepassarDadosIniciaisAdmissao(report::IWizardControl& wizard, const TnDadosIniciaisRepasse& dados);

}  // namespace corvane
