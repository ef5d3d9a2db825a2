#pragma once
// The menu branches of Ostrel's classes: a class names one of these, never a
// path typed by hand.
#include "platform/framework/modules/nFatosClasse_U.h"

namespace ostrel::menu {

// Beside the payroll's eSocial settings and returns.
inline constexpr fw::TnCategoriaMenu kTransacoesESocial{"10 Configurações\\20 eSocial\\20 Transações"};

// The transaction lists and the XML editor: their actions ask for no menu
// entry (the work areas open them).
inline constexpr fw::TnCategoriaMenu kCadastros{"01 Cadastros"};
inline constexpr fw::TnCategoriaMenu kConsultas{"01 Cadastros\\00 Consultas"};
inline constexpr fw::TnCategoriaMenu kConsultaTransacoesESocial{"01 Cadastros\\00 Consultas\\03 Consultas"};
inline constexpr fw::TnCategoriaMenu kMovimentos{"02 Movimentos"};
inline constexpr fw::TnCategoriaMenu kConsultasReinf{"03 Consultas"};
// The payroll's general queries (the IRRF conference).
inline constexpr fw::TnCategoriaMenu kConsultasGerais{"06 Consultas"};
// The payroll's eSocial queries (the pay-item check on the portal).
inline constexpr fw::TnCategoriaMenu kConsultasESocialFolha{"07 Consultas"};
// The DIRF branch of the payroll's workers, where the income statements sit.
inline constexpr fw::TnCategoriaMenu kDirf{"02 Funcionários\\115 DIRF"};
// The eSocial test-environment utilities: beside the payroll's files, or the fiscal module's.
inline constexpr fw::TnCategoriaMenu kArquivosESocial{"110 Arquivos\\115 eSocial"};
inline constexpr fw::TnCategoriaMenu kArquivosESocialFiscal{"90 Arquivos\\60 eSocial"};
// The files: where the older EFD-Reinf work area and the domestic/MEI
// portal session and work area sit.
inline constexpr fw::TnCategoriaMenu kArquivos{"110 Arquivos"};
// The corrections of stored data (the lots' rescheduling).
inline constexpr fw::TnCategoriaMenu kCorrecao{"08 Utilitários\\100 Correção"};

// The transmission monitor's own processes (no menu entry of their own) and
// the one-company run beside the eSocial work area.
inline constexpr fw::TnCategoriaMenu kInterno{"00 Interno"};
inline constexpr fw::TnCategoriaMenu kAreaTrabalhoESocial{"00 Áreas de Trabalho\\03 eSocial"};
// The work areas' root, where the EFD-Reinf transaction work area sits.
inline constexpr fw::TnCategoriaMenu kAreasTrabalho{"00 Áreas de Trabalho"};
// The transmission service's configuration and log beside the EFD-Reinf
// screens: in the payroll's work areas, in the fiscal module's, and among
// the fiscal module's federal taxes.
inline constexpr fw::TnCategoriaMenu kServicoTransmissaoReinf{
    "00 Áreas de Trabalho\\30 EFD-Reinf\\10 Configurações\\60 Serviço de Transmissão"};
inline constexpr fw::TnCategoriaMenu kServicoTransmissaoReinfFiscal{
    "00 Áreas de Trabalho\\5 EFD-Reinf\\10 Configurações\\60 Serviço de Transmissão"};
inline constexpr fw::TnCategoriaMenu kImpostosEFDReinf{"30 Impostos\\10 Federais\\90 EFD-Reinf"};
// The EFD-Reinf processes: among the payroll's federal taxes, in the
// processes branch (the payroll's own), and in the event generation of the
// EFD-Reinf work areas (the payroll's and the fiscal module's).
inline constexpr fw::TnCategoriaMenu kImpostosEFDReinfFolha{"03 Impostos\\01 Federais\\09 EFD-Reinf"};
inline constexpr fw::TnCategoriaMenu kProcessos{"120 Processos"};
inline constexpr fw::TnCategoriaMenu kGerarEventosReinf{"00 Áreas de Trabalho\\30 EFD-Reinf\\30 Gerar Eventos"};
inline constexpr fw::TnCategoriaMenu kGerarEventosReinfFiscal{"00 Áreas de Trabalho\\5 EFD-Reinf\\30 Gerar Eventos"};
// The EFD-Reinf statements screen, for the payroll and the fiscal module alike.
inline constexpr fw::TnCategoriaMenu kDemonstrativosReinf{"00 Áreas de Trabalho\\30 EFD-Reinf\\40 Demonstrativos"};

// The EFD-Reinf screens (and the XML of any transaction) run beside the
// payroll and beside the fiscal module.
inline bool NaFolhaOuFiscal(const fw::TnModulos& rodando) {
  return fw::ModulosAtendem({fw::kModuloFolha, fw::kModuloFiscal}, rodando);
}

}  // namespace ostrel::menu
