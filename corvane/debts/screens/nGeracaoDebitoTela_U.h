#pragma once
// What the tax-debt generation screens share: the units they walk (company
// and establishment with the node's caption), the keys of the federal debts
// a generator wrote, and the per-unit failure handling of the run.
#include <functional>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnControleMensagem;
class TnDMConexao;
class TnNoMensagem;
}  // namespace fw

namespace report {
class TnDMPowerParam;
class TnpqPowerParam;
}  // namespace report

namespace corvane {

struct TnUnidadeDebito {
  int empresa = 0, estab = 0;
  // "0000 - NOMEESTAB - APELIDOESTAB"
  std::string rotulo;
  // FORMAGERACAODARF when the statement reads it (0 otherwise).
  int formaGeracaoDarf = 0;
};

// The caption of a unit's node: the code as "0000", " - ", name, " - ", short name.
std::string RotuloUnidadeDebito(int codigo, const std::string& nome, const std::string& apelido);

// The units of a statement reading CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB,
// APELIDOESTAB (and FORMAGERACAODARF, when it has it), read once.
std::vector<TnUnidadeDebito> LerUnidadesDebito(fw::TnDMConexao& conexao, const std::string& sql);

// The ";"-joined keys of the company's open federal debts of the origin key
// launched between the dates, appended to `chaves`.
void AnexarChavesDebitoFed(fw::TnDMConexao& conexao, int empresa, const std::string& chaveOrigem, fw::TnData inicio, fw::TnData fim,
                           std::string& chaves);

// A unit's failure: the error line under its node, the node (and the
// heading, when given) marked failed.
void MarcarFalhaUnidade(fw::TnControleMensagem& arvore, fw::TnNoMensagem* no, const std::string& texto,
                        fw::TnNoMensagem* titulo = nullptr);

// The processing group and the companies of a screen's panel, at the
// position given and the next.
void AdicionarGrupoEEmpresas(report::TnpqPowerParam& painel, const char* grupo, const char* empresas, int posicao);

// A screen's checks inside transaction 1, closed (committed: the checks
// only read) also when they fail.
void ValidarNaTransacao(fw::TnDMConexao& conexao, const std::function<void()>& checagens);

// The checks before a unit is generated, in transaction 1 (committed: they
// only read): the user's right on the company for the period, then the
// generator's period check. The failure's text; empty when both hold.
std::string ChecarUnidadeDebito(fw::TnDMConexao& conexao, int empresa, fw::TnData inicio, fw::TnData fim,
                                const std::function<void()>& checagemGerador);

// One run of a generator for a period slice: the dates set, the run; its
// failure (other than a cancel) handed to `falhar` with its text. True when
// the run ended.
bool ExecutarFatia(report::TnDMPowerParam& gerador, fw::TnData inicio, fw::TnData fim,
                   const std::function<void(const std::string&)>& falhar);

}  // namespace corvane
