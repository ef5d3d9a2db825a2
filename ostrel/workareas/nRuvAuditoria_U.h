#pragma once
// The payroll's audit engine as the eSocial audits tab reads it
// (TnRuvAuditoria): auditors, each gathering the audit items of its audit
// group codes ("820;830;..."), each item with its name, the registry that
// shows a finding (its class), the table it audits and the findings of its
// last run (company and key values). The items come from the registry of
// audit items, to which the units that own an audit add theirs per group
// code as they start (RegistrarItemAuditoria); an engine reads it when its
// auditors are made. What an item checks is its own function.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace ostrel {

// What a run is given.
struct TnEntradaAuditoria {
  std::string empresas;  // the company selection, an interval text ("1;3-5")
  fw::TnData inicio, fim;
  int periodo = 0;
  std::optional<fw::TnData> dataLimite;  // terminated workers up to it are considered
};

struct TnAchadoAuditoria {
  int codigoEmpresa = 0;
  std::vector<std::pair<std::string, std::string>> chave;  // key fields and their values, as texts
  std::string descricao;
};

struct TnDefItemAuditoria {
  std::string nome;
  std::string cadastro;  // the registry class a finding opens
  std::string tabela;
  std::function<std::vector<TnAchadoAuditoria>(const TnEntradaAuditoria&)> executar;
};

// Adds the item under the group code while the handle lives.
class TnRegistroItemAuditoria {
 public:
  TnRegistroItemAuditoria(std::string grupo, TnDefItemAuditoria def);
  ~TnRegistroItemAuditoria();
  TnRegistroItemAuditoria(const TnRegistroItemAuditoria&) = delete;
  TnRegistroItemAuditoria& operator=(const TnRegistroItemAuditoria&) = delete;

 private:
  std::uint64_t id_;
};
// The items registered under the group codes (";"-joined), in order of registration.
std::vector<TnDefItemAuditoria> ItensAuditoriaDosGrupos(const std::string& grupos);

struct TnItemAuditoria {
  TnDefItemAuditoria def;
  std::vector<TnAchadoAuditoria> achados;
};

class TnRuvAuditorEsocial {
 public:
  TnRuvAuditorEsocial(std::string descricao, const std::string& grupos);
  const std::string& Descricao() const { return descricao_; }
  std::vector<TnItemAuditoria>& Itens() { return itens_; }
  const std::vector<TnItemAuditoria>& Itens() const { return itens_; }

 private:
  std::string descricao_;
  std::vector<TnItemAuditoria> itens_;
};

class TnRuvAuditoria {
 public:
  TnEntradaAuditoria& Entrada() { return entrada_; }
  void AddAuditor(std::unique_ptr<TnRuvAuditorEsocial> auditor) { auditores_.push_back(std::move(auditor)); }
  const std::vector<std::unique_ptr<TnRuvAuditorEsocial>>& Auditores() const { return auditores_; }
  // Every item of every auditor; one item of one auditor (positions from 0).
  void Executar();
  void ExecutarAuditoria(std::size_t auditor, std::size_t item);

 private:
  TnEntradaAuditoria entrada_;
  std::vector<std::unique_ptr<TnRuvAuditorEsocial>> auditores_;
};

}  // namespace ostrel
