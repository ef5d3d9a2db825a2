/*
 * Turns a table code into the writer for that table and runs it against the staged admission row.
 * SetarCDSAdmissao comes first and stores the row; each Persistir call then builds a writer
 * through CriarPersistencia, runs it and keeps the flag it leaves in cadEmEdicao_. That member is
 * the link between otherwise separate writers, so one admission needs one factory object and the
 * order of the Persistir calls matters.
 */
#include "nRuvPersistirAdmissaoFactory_U.h"

#include <stdexcept>

#include "nRuvPersistirFuncContratoAdmissao_U.h"
#include "nRuvPersistirFuncPessoaAdmissao_U.h"
#include "nRuvPersistirHistoricoDependente_U.h"
#include "nRuvPersistirHistoricosAdmissao_U.h"
#include "nRuvPersistirHistoricosLocalAdmissao_U.h"
#include "nRuvPersistirPeriodoAquisAdmissao_U.h"

namespace corvane {

using namespace fw;

iPersistirDadosFactory& TPersistirAdmissaoFactory::SetarCDSAdmissao(TnClientDataSet& cdsAdmissao) {
  // Only the address is kept, so the data set must outlive the factory's use of it.
  cdsAdmissao_ = &cdsAdmissao;
  return *this;
}

iPersistirDadosFactory& TPersistirAdmissaoFactory::Persistir(TnPersistirDadosAdmissaoEn tabela) {
  const auto escritor = CriarPersistencia(tabela);
  // The flag goes in before the write and is read back after it, because the writer may change it
  // while running. If PersistirDados throws, cadEmEdicao_ keeps its earlier value.
  escritor->CadastroEmEdicao(cadEmEdicao_).PersistirDados();
  cadEmEdicao_ = escritor->CadastroEmEdicao();
  return *this;
}

std::unique_ptr<iPersistirDadosAdmissao> TPersistirAdmissaoFactory::CriarPersistencia(TnPersistirDadosAdmissaoEn tabela) {
  using E = TnPersistirDadosAdmissaoEn;
  // Checked before the pointer is dereferenced: calling Persistir ahead of SetarCDSAdmissao ends
  // here with a logic_error.
  if (!cdsAdmissao_) throw std::logic_error("Fábrica da admissão sem a linha da admissão");
  TnClientDataSet& cds = *cdsAdmissao_;
  // Every case returns, so control gets past the switch only for a value that has no case. A new
  // table therefore needs its own case here as well as an enum member.
  switch (tabela) {
    case E::TabFuncPessoa: return TPersistirAdmissao::New<TPersistirFuncPessoaAdmissao>(cds);
    case E::TabPeriodoAquis: return TPersistirAdmissao::New<TPersistirPeriodoAquisAdmissao>(cds);
    case E::TabFuncContrato: return TPersistirAdmissao::New<TPersistirFuncContratoAdmissao>(cds);
    case E::TabFuncCargo: return TPersistirAdmissao::New<TPersistirHistoricoFuncCargo>(cds);
    case E::TabFuncAdicional: return TPersistirAdmissao::New<TPersistirHistoricoFuncAdicional>(cds);
    case E::TabFuncEscalaValeTransp: return TPersistirAdmissao::New<TPersistirHistoricoFuncEscalaValeTransp>(cds);
    case E::TabFuncCTPS: return TPersistirAdmissao::New<TPersistirHistoricoFuncCTPS>(cds);
    case E::TabFuncSalario: return TPersistirAdmissao::New<TPersistirHistoricoFuncSalario>(cds);
    case E::TabFuncLegais: return TPersistirAdmissao::New<TPersistirHistoricoFuncLegais>(cds);
    case E::TabFuncQualif: return TPersistirAdmissao::New<TPersistirHistoricoFuncQualif>(cds);
    case E::TabFuncLocal: return TPersistirAdmissao::New<TPersistirHistoricoFuncLocal>(cds);
    case E::TabFuncEscalaValeRefeicao: return TPersistirAdmissao::New<TPersistirHistoricoFuncEscalaValeRefeicao>(cds);
    case E::TabFuncEstabil: return TPersistirAdmissao::New<TPersistirHistoricoFuncEstabil>(cds);
    case E::TabFuncEscala: return TPersistirAdmissao::New<TPersistirHistoricoFuncEscala>(cds);
    case E::TabFuncPix: return TPersistirAdmissao::New<TPersistirHistoricoFuncPix>(cds);
    case E::TabFuncSindicato: return TPersistirAdmissao::New<TPersistirHistoricoFuncSindicato>(cds);
    case E::TabFuncSeguro: return TPersistirAdmissao::New<TPersistirHistoricoFuncSeguro>(cds);
    case E::TabFuncSeguroProp: return TPersistirAdmissao::New<TPersistirHistoricoFuncSeguroProp>(cds);
    case E::TabFuncLocalCtb: return TPersistirAdmissao::New<TPersistirHistoricoFuncLocalContabil>(cds);
    case E::TabFuncContrIntermitente: return TPersistirAdmissao::New<TPersistirHistoricoFuncContrIntermitente>(cds);
    case E::TabDependente: return TPersistirAdmissao::New<TPersistirHistoricoDependente>(cds);
  }
  std::string nome;
  // GetName can throw for a value outside the enum, and the number then stands in for the name: 40
  // gives a message ending in "(40)".
  try {
    nome = TnPersistirDadosAdmissaoEnum::GetName(tabela, TINAME);
  } catch (const std::exception&) {
    nome = std::to_string(static_cast<int>(tabela));
  }
  throw std::runtime_error(kMsgTabelaNaoRegistradaAdmissao + nome + ")");
}

}  // namespace corvane
