#include "nGeracaoGuiaSindical_U.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "corvane/debts/generators/nRuvDPGerarDebitoSind_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nEmpresasGrupo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nRuvDPGerarDebito_U.h"
#include "platform/report/nRelatorioProcesso_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

std::string RotuloSindicato(int codigo, const std::string& nome) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", codigo);
  return std::string(buf) + " - " + nome;
}

std::vector<TnUnidadeSindical> LerUnidadesSindicais(TnDMConexao& conexao, const std::string& sql,
                                                    const TnParametros& parametros) {
  std::vector<TnUnidadeSindical> unidades;
  auto cur = conexao.Abrir(sql, parametros);
  for (cur->First(); !cur->Eof(); cur->Next()) {
    TnUnidadeSindical u;
    u.empresa = cur->FieldByName("CODIGOEMPRESA").ComoInteger();
    u.estab = cur->FieldByName("CODIGOESTAB").ComoInteger();
    u.sind = cur->FieldByName("CODIGOSIND").ComoInteger();
    u.rotuloEstab = RotuloUnidadeDebito(u.empresa, cur->FieldByName("NOMEESTAB").ComoString(),
                                        cur->FieldByName("APELIDOESTAB").ComoString());
    u.rotuloSind = RotuloSindicato(u.sind, cur->FieldByName("NOMESIND").ComoString());
    unidades.push_back(std::move(u));
  }
  return unidades;
}

void AnexarChavesDebitoSind(TnRuvDPGerarDebitoSind& gerador, std::string& chaves, std::string& debitos) {
  TnClientDataSet& d = gerador.cdsDebito();
  for (d.First(); !d.Eof(); d.Next()) {
    const TnField& forma = d.FieldByName("FORMADEBITO");
    const int f = forma.EhNulo() ? 0 : forma.ComoInteger();
    if (f != 0 && f != 2) continue;
    const std::string chave = d.FieldByName("CHAVEDEBITOSIND").ComoString();
    chaves += (chaves.empty() ? "" : ";") + chave;
    debitos += (debitos.empty() ? "" : ";") + d.FieldByName("CODIGOEMPRESA").ComoString() + ":" + chave;
  }
}

std::vector<std::pair<TnData, TnData>> MesesInteiros(TnData inicial, TnData final_) {
  std::vector<std::pair<TnData, TnData>> meses;
  if (inicial.EhZero() || final_.EhZero()) return meses;
  for (TnData inicio = inicial.InicioDoMes(); inicio.FimDoMes() <= final_.FimDoMes(); inicio = inicio.SomarMeses(1))
    meses.emplace_back(inicio, inicio.FimDoMes());
  return meses;
}

void AdicionarDatasGeracao(TnpqPowerParam& painel, const char* inicial, const char* final_, int posicao) {
  painel.AddItemEntrada(inicial, "Data Inicial", "DICDATA")
      .SetControle(TnControleParam::Data)
      .SetHint("Informe a data inicial para geração dos débitos")
      .SetRequired(true)
      .SetPosicao(posicao);
  painel.AddItemEntrada(final_, "Data Final", "DICDATA")
      .SetControle(TnControleParam::Data)
      .SetHint("Informe a data final para geração dos débitos")
      .SetRequired(true)
      .SetPosicao(posicao + 1);
}

bool TnDPCalculoGuiaSindical::GrupoVazio() const {
  return ApararEspacos(Params().Param(guiasindical::kCodigoGrupoProc).Texto()).empty();
}

std::string TnDPCalculoGuiaSindical::TextoSeHabilitado(const char* alias) const {
  const TnpqParamItem& item = Params().Param(alias);
  return item.Enabled() ? std::string(ApararEspacos(item.Texto())) : std::string();
}

// While no group is typed the companies start as the active one; a group
// decides them itself.
void TnDPCalculoGuiaSindical::Refresh() {
  TnDMPowerParam::Refresh();
  if (!GrupoVazio()) {
    Param(guiasindical::kEmpresas).Limpar();
  } else if (const int ativa = PegarEmpresaAtiva(); ativa > 0) {
    SetControlValues(guiasindical::kEmpresas, std::to_string(ativa));
  }
  AplicarRegraGrupo();
}

void TnDPCalculoGuiaSindical::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParam::ParamChange(item);
  AplicarRegraGrupo();
}

void TnDPCalculoGuiaSindical::HabilitarItens(bool habilitar, std::initializer_list<const char*> aliases) {
  for (const char* alias : aliases) {
    TnpqParamItem& item = Param(alias);
    if (item.Enabled() != habilitar) item.SetEnabled(habilitar);
    if (!habilitar && !item.EhNulo()) item.Limpar();
  }
}

void TnDPCalculoGuiaSindical::ResolverEmpresas() {
  const std::string grupo(ApararEspacos(Param(guiasindical::kCodigoGrupoProc).Texto()));
  const int codigoGrupo = grupo.empty() ? 0 : static_cast<int>(Param(guiasindical::kCodigoGrupoProc).AsInteger());
  empresas_ = std::string(ApararEspacos(
      EmpresasGrupoCalculo(Contexto().Conexao(), codigoGrupo, ApararEspacos(Param(guiasindical::kEmpresas).Texto()))));
}

// One unit at a time: its checks in transaction 1, then one generation per
// slice (each in the generator's own transaction). A failure is reported
// under the unit's node and the run goes on.
void TnDPCalculoGuiaSindical::GerarUnidades(TnDMPowerParam& gerador, const std::vector<TnUnidadeSindical>& unidades,
                                            TnNoMensagem* topo, const TnPeriodoUnidade& periodo) {
  auto* sind = dynamic_cast<TnRuvDPGerarDebitoSind*>(&gerador);
  if (!sind) throw std::logic_error("O gerador de débitos sindicais esperado não foi criado");
  TnDMConexao& con = Contexto().Conexao();
  TnNoMensagem* noEstab = nullptr;
  int empresaAnterior = 0, estabAnterior = 0;
  for (const TnUnidadeSindical& u : unidades) {
    if (!noEstab || u.empresa != empresaAnterior || u.estab != estabAnterior) {
      noEstab = MsgTree(TnTipoMensagem::Titulo, u.rotuloEstab, topo, true);
      empresaAnterior = u.empresa;
      estabAnterior = u.estab;
    }
    if (!PodeGerarEmpresa(u.empresa)) continue;
    TnNoMensagem* no = MsgTree(TnTipoMensagem::Titulo, u.rotuloSind, noEstab, true);
    const auto falhar = [&](const std::string& texto) {
      MarcarFalhaUnidade(Mensagens(), no, texto, noEstab);
      FalhaEmpresa(u.empresa, texto);
    };
    const std::string falha =
        ChecarUnidadeDebito(con, u.empresa, periodo.inicioUsuario, periodo.fimUsuario,
                            [&] { sind->ValidarPerido(u.empresa, u.estab, u.sind, periodo.fimValidacao); });
    if (!falha.empty()) {
      falhar(falha);
      continue;
    }
    sind->SetEmpItem(no);
    gerador.SetControlValues(kParamCodigoEmpresa, std::to_string(u.empresa));
    gerador.SetControlValues(kParamCodigoEstab, std::to_string(u.estab));
    gerador.SetControlValues(kParamCodigoSind, std::to_string(u.sind));
    for (const auto& [inicio, fim] : periodo.fatias)
      if (ExecutarFatia(gerador, inicio, fim, falhar)) AnexarChavesDebitoSind(*sind, chaveDebitos_, debitos_);
  }
}

void TnDPCalculoGuiaSindical::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  if (!chaveDebitos_.empty()) RunReport();
}

void TnDPCalculoGuiaSindical::RunReport() {
  const std::string relatorio = RelatorioEscolhido();
  if (relatorio.empty()) return;
  // A guide this installation does not carry prints nothing, without error.
  ExecutarRelatorioPorNome(relatorio, ParametrosRelatorio(), &Mensagens());
}

}  // namespace corvane
