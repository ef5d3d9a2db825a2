#include "nRuvDireitos_U.h"

#include <stdexcept>

#include "nCategoriasMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kDireitoPausarServicos = "DireitoRuvUsuarioPodePararContinuarInstanciaServicoeSocialReinf";
constexpr const char* kForaDoPeriodo = "Usuário pode Lançar fora do Período Definido";
constexpr const char* kPausarServicos = "Usuário pode Pausar e Continuar Serviços eSocial/Reinf";

}  // namespace

const std::vector<TnDireitoRuv>& CatalogoDireitosRuv() {
  static const std::vector<TnDireitoRuv> catalogo = {
      {"DireitoLctoCtr", menu::kDireitoLancamentoDebitoCredito, kForaDoPeriodo, kModuloFolha, 0},
      {"DireitoLctoCtb", menu::kDireitoLancamentoContabil, kForaDoPeriodo, kModuloFolha, 0},
      {"DireitoApuracaoFiscal", menu::kDireitoApuracaoImpostos, "Usuário pode Fazer Alterações sem Limpar Apuração",
       kModuloFolha, 0},
      {"DireitoRuvCalcMov", menu::kDireitoApuracaoImpostos, "Usuário pode Calcular e Lançar fora do Período Definido",
       kModuloFolha, 0},
      {"DireitoRuvCalcVTR", menu::kDireitoApuracaoImpostos,
       "Usuário pode Calcular VT e Refeições fora do Período Definido", kModuloFolha, 0},
      {"DireitoRuvProv", menu::kDireitoApuracaoImpostos, "Usuário pode Lançar Provisões fora do Período Definido",
       kModuloFolha, 0},
      {kDireitoSelecaoPerCalc, menu::kDireitoSelecaoPeriodoCalculo, "Usuário grava seleção do período de cálculo",
       kModuloFolha, 0},
      {"DireitoRuvRecalRefEvento", menu::kDireitoRecalculoImpostos, "Usuário pode recalcular Referencia dos Eventos",
       kModuloFolha, 0},
      {"DireitoRuvDiasGozoSuperiorDiasDireito", menu::kDireitoFerias,
       "Usuário Pode lançar dias de gozo superior aos dias de direito", kModuloFolha, 0},
      {"DireitoRuvUsuarioIncereFeriasParciaisPeriodoNaoVencido", menu::kDireitoFerias,
       "Usuário pode Incluir Férias Parciais com Período Não Vencido", kModuloFolha, 0},
      {"DireitoRuvUsuarioPodeLancarPlanoSaudeAposBaixa", menu::kDireitoDespesasMedicasVariaveis,
       "Usuário pode lançar Plano de Saúde após a competência da baixa do plano", kModuloFolha, 0},
      {"DireitoRuvUsuarioPodeTrocarMatriculaESocialEProcessadas", menu::kDireitoTrocarMatriculaESocial,
       "Usuário pode Trocar Matrícula eSocial", kModuloFolha, 0},
      {kDireitoPausarServicos, menu::kDireitoConfiguracoes, kPausarServicos, kModuloFolha, 14},
      {kDireitoPausarServicos, menu::kDireitoEFDReinf, kPausarServicos, kModuloFiscal, 49},
  };
  return catalogo;
}

bool EhDireitoRuv(std::string_view nome) {
  for (const TnDireitoRuv& d : CatalogoDireitosRuv())
    if (IguaisSemCaixa(d.nome, nome)) return true;
  return false;
}

namespace {

void AdicionarDireito(TnActionList& lista, const TnDireitoRuv& direito) {
  if (lista.FindAction(direito.nome)) return;
  lista.Adicionar(direito.nome)
      .SetCategoria(std::string(direito.categoria.caminho))
      .SetCaption(direito.caption)
      .SetControlaDireito(true)
      .SetTag(kTagDireito)
      .SetAjusteInteiro(direito.ajusteInteiro)
      .SetAjusteBooleano(false)
      .SetSemMenu(true)
      .SetCriarMenu(false)
      .SetCriarHTTP(false);
}

}  // namespace

void TnRuvDMDireitoUsuario::GerarPrincAction(TnActionList& lista, const TnExecutarAction&, const TnModulos& rodando) {
  for (const TnDireitoRuv& direito : CatalogoDireitosRuv())
    if (rodando.count(direito.modulo)) AdicionarDireito(lista, direito);
}

bool TemDireitoRuv(std::string_view nome, TnSemServicoDireitos semServico) {
  if (!EhDireitoRuv(nome)) throw std::invalid_argument("Direito não catalogado: " + std::string(nome));
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  const TnVerificadorDireitos* verificador = contexto ? contexto->ServicoSeExiste<TnVerificadorDireitos>() : nullptr;
  if (!verificador || !verificador->pegarDireito) return semServico == TnSemServicoDireitos::Concedido;
  return verificador->pegarDireito(nome) == kDireitoConcedido;
}

}  // namespace corvane

namespace nRuvDireitos_U {
namespace {
// A rights catalogue: its entries are its own GerarPrincAction, not facts.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMDireitoUsuario>());
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDireitos_U
