#include "nRegrasQuantidadeVale_U.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nControleUsuario_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// The monthly payroll: the kind a voucher's competence is checked against.
constexpr int kTipoCalculoMensal = 1;

}  // namespace

TnData InicioJanelaCompetencia(TnData compet) { return compet.InicioDoMes().SomarMeses(-1); }

TnData FimJanelaCompetencia(TnData compet) { return compet.InicioDoMes().SomarMeses(2).SomarDias(-1); }

std::string MensagemJanelaCompetencia(std::string_view limite, std::string_view lado) {
  return "Data " + std::string(limite) + " excedeu o limite de um mês " + std::string(lado) + " da competência";
}

void ChecarJanelaCompetencia(TnData compet, TnData data, const char* campoErro) {
  if (compet.EhZero() || data.EhZero()) return;
  if (data < InicioJanelaCompetencia(compet)) throw EnField(campoErro, MensagemJanelaCompetencia("inicial", "antes"));
  if (data > FimJanelaCompetencia(compet)) throw EnField(campoErro, MensagemJanelaCompetencia("final", "depois"));
}

std::string MensagemLimite32Dias(std::string_view complemento) {
  return "Data Inicial e Final " + std::string(complemento) + " não podem ter mais de 32 dias de diferença!";
}

void ChecarLimite32Dias(TnData inicio, TnData fim, const char* complemento, const char* campoErro) {
  if (inicio.EhZero() || fim.EhZero()) return;
  if (fim.Dias() - inicio.Dias() + 1 > 32) throw EnField(campoErro, MensagemLimite32Dias(complemento));
}

void ChecarUsuarioCompetencia(TnDMClientDataSet& dm, int empresa, TnData compet) {
  TnDMControleUsuario::ValidarAcaoUsuarioRuv(dm.Contexto().Conexao(), empresa, kTipoCalculoMensal, compet, compet);
}

void ChecarUsuarioDaLinha(TnDMClientDataSet& dm, const char* campoCompet) {
  const TnClientDataSet& ds = dm.nClientDataSet();
  ChecarUsuarioCompetencia(dm, InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), DataOuZero(ds.FieldByName(campoCompet)));
}

std::string ValoresTotalizadoresQuantidade(const TnTotaisQuantidade& def, std::string_view argumentosJSON) {
  const TnArgumentosCloud a(argumentosJSON);
  TnParametros parametros;
  for (const TnChaveTotal& c : def.chaves) {
    const std::string nome = std::string("P") + c.membro;
    if (c.ehData) {
      const TnData d = a.Data(c.membro);
      if (d.EhZero())
        parametros.Nulo(nome, TnTipoCampo::Date);
      else
        parametros.Adicionar(nome, d);
    } else {
      const int codigo = a.Inteiro(c.membro);
      if (std::string_view(c.membro) == "CODIGOEMPRESA") ExigirEmpresaSelecionada(codigo);
      parametros.Adicionar(nome, codigo);
    }
  }
  auto ds = ExecutarSQL(def.sql, parametros);
  const TnValor qtde = ds->IsEmpty() ? TnValor() : ds->FieldByName(def.membroQtde).Valor();
  const TnValor valor = ds->IsEmpty() ? TnValor() : ds->FieldByName(def.membroValor).Valor();
  nlohmann::json r;
  r[def.membroQtde] = qtde.EhNulo() ? std::string() : qtde.ComoString();
  r[def.membroValor] = (valor.EhNulo() ? TnDecimal() : valor.ComoDecimal()).ParaTextoBR(2, true);
  return r.dump();
}

void RegistrarTotaisQuantidade(const char* classe, TnTotaisQuantidade def, const char* captionQtde,
                               const char* captionValor) {
  TnTotalizadoresCloud totais{kMetodoTotaisQuantidade, {}, {{def.membroQtde, captionQtde, "0"},
                                                            {def.membroValor, captionValor, "0,00"}}};
  for (const TnChaveTotal& c : def.chaves) totais.chaves.push_back(c.membro);
  RegistrarMetodoCloud(classe, kMetodoTotaisQuantidade, fw::TnEfeitoMetodo::Le,
                       [def](TnDM&, std::string_view argumentos) { return ValoresTotalizadoresQuantidade(def, argumentos); });
  RegistrarTotalizadoresCloud(classe, std::move(totais));
}

void RemoverTotaisQuantidade(const char* classe) {
  DesregistrarMetodoCloud(classe, kMetodoTotaisQuantidade);
  DesregistrarTotalizadoresCloud(classe);
}

}  // namespace corvane
