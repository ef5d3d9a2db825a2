#pragma once
// The menu categories of Corvane's classes: every class's facts name one of
// these, never a path of their own. The guard test checks that every action
// of the library's classes sits in a category of this list.
#include <span>

#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane::menu {

inline constexpr fw::TnCategoriaMenu kConsultas{"01 Cadastros\\00 Consultas"};
inline constexpr fw::TnCategoriaMenu kCadastrosKiv{"01 Cadastros\\120 Kiv"};
inline constexpr fw::TnCategoriaMenu kEditorContratosPersonalizados{"01 Cadastros\\140 Editor de Contratos Personalizados"};
inline constexpr fw::TnCategoriaMenu kEditorContratosPersonalizadosDet{"01 Cadastros\\200 Editor de Contratos Personalizados"};
inline constexpr fw::TnCategoriaMenu kRelatorios{"100 Relatórios"};
inline constexpr fw::TnCategoriaMenu kFuncionariosCadastroKiv{"02 Funcionários\\090 Cadastro KIV"};
inline constexpr fw::TnCategoriaMenu kConsultaValores{"01 Cadastros\\00 Consultas\\020 Valores"};
inline constexpr fw::TnCategoriaMenu kConsultaSequencia{"01 Cadastros\\00 Consultas\\120 Processos"};
inline constexpr fw::TnCategoriaMenu kConsultaSalariosEstrutura{
    "01 Cadastros\\00 Consultas\\02 Funcionários\\020 Salários\\010 Estrutura"};
inline constexpr fw::TnCategoriaMenu kConsultaHistoricoSalarioEstrutura{
    "01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos\\155 Salário\\010 Estrutura"};
inline constexpr fw::TnCategoriaMenu kCargos{"01 Cadastros\\015 Cargos"};
inline constexpr fw::TnCategoriaMenu kEventos{"01 Cadastros\\030 Eventos"};
inline constexpr fw::TnCategoriaMenu kConsultaEventos{"01 Cadastros\\00 Consultas\\030 Eventos"};
inline constexpr fw::TnCategoriaMenu kHorarios{"01 Cadastros\\050 Horários"};
inline constexpr fw::TnCategoriaMenu kConsultaHorarios{"01 Cadastros\\00 Consultas\\050 Horários"};
inline constexpr fw::TnCategoriaMenu kCadastros{"01 Cadastros"};
inline constexpr fw::TnCategoriaMenu kSindicatos{"01 Cadastros\\040 Sindicatos"};
inline constexpr fw::TnCategoriaMenu kConsultaSindicatos{"01 Cadastros\\00 Consultas\\040 Sindicatos"};
inline constexpr fw::TnCategoriaMenu kAreaCadastroDissidio{"00 Áreas de Trabalho\\01 Cadastro do Dissídio"};
inline constexpr fw::TnCategoriaMenu kAreaAdmissao{"00 Áreas de Trabalho\\00 Admissão"};
inline constexpr fw::TnCategoriaMenu kAreaDissidioCadastro{"00 Áreas de Trabalho\\01 Dissídio\\01 Cadastro do Dissídio"};
inline constexpr fw::TnCategoriaMenu kAreaDissidioCalculo{"00 Áreas de Trabalho\\01 Dissídio\\02 Cálculo do Dissídio"};
// The raise's calculated instalments, read only.
inline constexpr fw::TnCategoriaMenu kCadastroDissidio{"01 Cadastros\\040 Dissídio\\050 Dissídio"};
inline constexpr fw::TnCategoriaMenu kConsultaGerenciadorEmpresas{"01 Cadastros\\00 Consultas\\00 Gerenciador de Empresas"};
inline constexpr fw::TnCategoriaMenu kValores{"01 Cadastros\\020 Valores"};
inline constexpr fw::TnCategoriaMenu kValoresINSS{"01 Cadastros\\020 Valores\\010 INSS"};
inline constexpr fw::TnCategoriaMenu kCalculo{"01 Cadastros\\070 Cálculo"};
inline constexpr fw::TnCategoriaMenu kConsultaImpostos{"01 Cadastros\\080 Impostos\\000 Consulta"};
inline constexpr fw::TnCategoriaMenu kProfessores{"01 Cadastros\\110 Professores"};
inline constexpr fw::TnCategoriaMenu kConsultaProfessores{"01 Cadastros\\00 Consultas\\110 Professores"};
inline constexpr fw::TnCategoriaMenu kEspecificosEmpresa{"01 Cadastros\\130 Específicos Empresa"};
inline constexpr fw::TnCategoriaMenu kFuncionariosCadastros{"02 Funcionários\\010 Cadastros"};
inline constexpr fw::TnCategoriaMenu kConsultaFuncionariosCadastros{"01 Cadastros\\00 Consultas\\02 Funcionários\\010 Cadastros"};
inline constexpr fw::TnCategoriaMenu kFuncionariosCadastrosConsulta{"02 Funcionários\\010 Cadastros\\000 Consulta"};
inline constexpr fw::TnCategoriaMenu kAfastamentos{"02 Funcionários\\040 Afastamentos"};
inline constexpr fw::TnCategoriaMenu kConsultaAfastamentos{"01 Cadastros\\00 Consultas\\02 Funcionários\\040 Afastamentos"};
inline constexpr fw::TnCategoriaMenu kSalariosEstrutura{"02 Funcionários\\020 Salários\\010 Estrutura"};
inline constexpr fw::TnCategoriaMenu kHistoricoSalarioEstrutura{"02 Funcionários\\030 Históricos\\160 Salário\\010 Estrutura"};
inline constexpr fw::TnCategoriaMenu kHistoricoSalarioEstruturaSalarial{
    "02 Funcionários\\030 Históricos\\160 Salário\\020 Estrutura\\"};
// The contract histories, their lookups and the salary branch.
inline constexpr fw::TnCategoriaMenu kHistoricos{"02 Funcionários\\030 Históricos"};
inline constexpr fw::TnCategoriaMenu kHistoricoSalario{"02 Funcionários\\030 Históricos\\160 Salário\\"};
// The salary readjustment by percentages.
inline constexpr fw::TnCategoriaMenu kHistoricoSalarioReajuste{"02 Funcionários\\030 Históricos\\155 Salário"};
inline constexpr fw::TnCategoriaMenu kConsultaHistoricos{"01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos"};
inline constexpr fw::TnCategoriaMenu kHistoricoSindicato{"02 Funcionários\\030 Históricos\\230 Sindicato"};
inline constexpr fw::TnCategoriaMenu kHistoricoSeguro{"02 Funcionários\\030 Históricos\\170 Seguro"};
inline constexpr fw::TnCategoriaMenu kHistoricoSeguroProporcional{
    "02 Funcionários\\030 Históricos\\200 Seguro Proporcional"};
inline constexpr fw::TnCategoriaMenu kHistoricoValeTransporte{"02 Funcionários\\030 Históricos\\240 Vale Transporte"};
inline constexpr fw::TnCategoriaMenu kHistoricoLocalContabil{"02 Funcionários\\030 Históricos\\065 Local Contábil"};
inline constexpr fw::TnCategoriaMenu kHistoricoFaixaRemuneracao{"02 Funcionários\\030 Históricos\\165 Faixa de Remuneração"};
inline constexpr fw::TnCategoriaMenu kConsultaHistoricoSalario{"01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos\\160 Salário\\"};
inline constexpr fw::TnCategoriaMenu kHistoricoProcessosJudiciais{"02 Funcionários\\030 Históricos\\260 Processos Judiciais"};
inline constexpr fw::TnCategoriaMenu kFuncionariosProfessores{"02 Funcionários\\090 Professores"};
inline constexpr fw::TnCategoriaMenu kConsultaFuncionariosProfessores{"01 Cadastros\\00 Consultas\\02 Funcionários\\090 Professores"};
inline constexpr fw::TnCategoriaMenu kCalculoFolha{"04 Cálculo"};
inline constexpr fw::TnCategoriaMenu kRateios{"04 Cálculo\\050 Rateios"};
inline constexpr fw::TnCategoriaMenu kCheques{"04 Cálculo\\090 Cheques"};
inline constexpr fw::TnCategoriaMenu kConsultaCheques{"01 Cadastros\\00 Consultas\\04 Cálculo\\090 Cheques"};
inline constexpr fw::TnCategoriaMenu kCorrecao{"08 Utilitários\\100 Correção"};
inline constexpr fw::TnCategoriaMenu kUtilitariosCorrecao{"05 Utilitários\\140 Correção"};
inline constexpr fw::TnCategoriaMenu kSequencia{"120 Processos"};
inline constexpr fw::TnCategoriaMenu kConfiguracoes{"Configurações"};
// Regional minimum wages, INSS classes, fixed-term facts and value ranges.
inline constexpr fw::TnCategoriaMenu kOutros{"01 Cadastros\\060 Outros"};
inline constexpr fw::TnCategoriaMenu kConsultaOutros{"01 Cadastros\\00 Consultas\\060 Outros"};
inline constexpr fw::TnCategoriaMenu kSindicatosDetalhes{"01 Cadastros\\035 Sindicatos"};
inline constexpr fw::TnCategoriaMenu kConsultaSindicatosDetalhes{"01 Cadastros\\00 Consultas\\035 Sindicatos"};
// Banks, third parties, dismissal causes, insurance, groups and the small registries.
inline constexpr fw::TnCategoriaMenu kGerais{"01 Cadastros\\010 Gerais"};
inline constexpr fw::TnCategoriaMenu kCadastroTerceiros{"01 Cadastros\\150 Terceiros"};
inline constexpr fw::TnCategoriaMenu kConsultaCalculo{"01 Cadastros\\00 Consultas\\070 Cálculo"};
inline constexpr fw::TnCategoriaMenu kConsultaTerceiros{"01 Cadastros\\00 Consultas\\03 Terceiros"};
inline constexpr fw::TnCategoriaMenu kConsultaConfiguracoesGerais{"01 Cadastros\\00 Consultas\\10 Configurações"};
inline constexpr fw::TnCategoriaMenu kConsultaValeTransporte{
    "01 Cadastros\\00 Consultas\\02 Funcionários\\070 Vale Transporte"};
inline constexpr fw::TnCategoriaMenu kValeTransporte{"02 Funcionários\\070 Vale Transporte"};
// The generic benefits: configuration, scales, quantities and their lookups.
inline constexpr fw::TnCategoriaMenu kBeneficios{"02 Funcionários\\065 Benefícios"};
inline constexpr fw::TnCategoriaMenu kBeneficiosConsulta{"02 Funcionários\\065 Benefícios\\000 Consulta"};
inline constexpr fw::TnCategoriaMenu kConsultaBeneficios{"01 Cadastros\\00 Consultas\\02 Funcionários\\065 Benefícios"};
inline constexpr fw::TnCategoriaMenu kHistoricoBeneficios{"02 Funcionários\\030 Históricos\\25 Benefícios"};
// The health-plan operators' price tables and their lookups.
inline constexpr fw::TnCategoriaMenu kPlanoSaude{"02 Funcionários\\063 Plano de Saúde"};
inline constexpr fw::TnCategoriaMenu kConsultaPlanoSaude{"01 Cadastros\\00 Consultas\\02 Funcionários\\063 Plano de Saúde"};
// The variable medical expenses (the branch of their right too) and their lookup.
inline constexpr fw::TnCategoriaMenu kDespesasMedicasVariaveis{"04 Cálculo\\061 Despesas Médicas Variáveis"};
inline constexpr fw::TnCategoriaMenu kConsultaCalculoFolha{"01 Cadastros\\00 Consultas\\04 Cálculo"};
// The private-pension plans and their configuration per company.
inline constexpr fw::TnCategoriaMenu kPlanoPrevidencia{"01 Cadastros\\075 Plano de Previdência"};
inline constexpr fw::TnCategoriaMenu kConfiguracoesFiliais{"03 Configurações"};
inline constexpr fw::TnCategoriaMenu kTerceiros{"03 Terceiros"};
inline constexpr fw::TnCategoriaMenu kOutrasEmpresas{"03 Terceiros\\01 Outras Empresas"};
inline constexpr fw::TnCategoriaMenu kTerceirosDados{"03 Terceiros\\02 Terceiros"};
inline constexpr fw::TnCategoriaMenu kTerceirosServicos{"03 Terceiros\\03 Servicos"};
inline constexpr fw::TnCategoriaMenu kTerceirosServicosEmpresa{"03 Terceiros\\53 Servicos"};
inline constexpr fw::TnCategoriaMenu kTerceirosServicosVariaveis{"03 Terceiros\\56 Servicos"};
inline constexpr fw::TnCategoriaMenu kTerceirosConsulta{"03 Terceiros\\000 Consulta"};
inline constexpr fw::TnCategoriaMenu kConsultaTerceirosServicos{"01 Cadastros\\00 Consultas\\03 Terceiros\\10 Servicos"};
// The product modules' own top-level queries branch.
inline constexpr fw::TnCategoriaMenu kConsultasProduto{"00 Consultas"};
// The labour lawsuit taxes' first lookups sit in a branch of the singular.
inline constexpr fw::TnCategoriaMenu kConsultaProcessoTrabalhista{"00 Consulta"};
inline constexpr fw::TnCategoriaMenu kConfiguracoesGerais{"10 Configurações"};
// The eSocial code tables' lookups and the phase tables.
inline constexpr fw::TnCategoriaMenu kConsultaGerais{"01 Cadastros\\010 Gerais\\000 Consulta"};
inline constexpr fw::TnCategoriaMenu kConsultaCadastros{"01 Cadastros\\000 Consulta"};

// Tax registries: accumulated income, FGTS account, FAP and revenues.
inline constexpr fw::TnCategoriaMenu kDirfAnosAnteriores{"02 Funcionários\\115 DIRF\\020 DIRF Anos Anteriores"};
inline constexpr fw::TnCategoriaMenu kDirf{"02 Funcionários\\110 DIRF"};
inline constexpr fw::TnCategoriaMenu kDirfDetalhes{"02 Funcionários\\110 DIRF\\"};
inline constexpr fw::TnCategoriaMenu kConsultaFuncionarios{"01 Cadastros\\00 Consultas\\02 Funcionários"};
inline constexpr fw::TnCategoriaMenu kFGTS{"06 Impostos\\020 FGTS"};
inline constexpr fw::TnCategoriaMenu kConsultaFGTS{"01 Cadastros\\00 Consultas\\05 Impostos\\020 FGTS"};
inline constexpr fw::TnCategoriaMenu kConsultaImpostosCadastros{"01 Cadastros\\00 Consultas\\080 Impostos"};
inline constexpr fw::TnCategoriaMenu kConfiguracoesGPS{"10 Configurações\\80 GPS"};
// The FAP year and the FAP service's integration.
inline constexpr fw::TnCategoriaMenu kConfiguracoesGPSFAP{"10 Configurações\\70 GPS"};
inline constexpr fw::TnCategoriaMenu kConsultaUtilitarios{"01 Cadastros\\00 Consultas\\Utilitários"};
// Processes the front ends create by class name: their actions carry a
// right but no menu item.
inline constexpr fw::TnCategoriaMenu kInterno{"00 Interno"};
inline constexpr fw::TnCategoriaMenu kImpostosINSSGPS{"06 Impostos\\010 INSS\\010 GPS"};
inline constexpr fw::TnCategoriaMenu kConsultaImpostosINSSGPS{"01 Cadastros\\00 Consultas\\05 Impostos\\010 INSS\\010 GPS"};
inline constexpr fw::TnCategoriaMenu kCalculoImpostosPensaoOutros{"04 Cálculo\\085 Impostos/Pensão/Outros"};
inline constexpr fw::TnCategoriaMenu kConsultaCalculoImpostosPensaoOutros{
    "01 Cadastros\\00 Consultas\\04 Cálculo\\080 Impostos/Pensão/Outros"};
inline constexpr fw::TnCategoriaMenu kConsultaCalculoImpostosPensaoOutros086{
    "01 Cadastros\\00 Consultas\\04 Cálculo\\086 Impostos/Pensão/Outros"};
// The manual time clock; its daily marks keep the older branch name.
inline constexpr fw::TnCategoriaMenu kDigitacaoPonto{"04 Cálculo\\120 Digitação de Ponto"};
inline constexpr fw::TnCategoriaMenu kDigitacaoPontoDetalhe{"04 Cálculo\\120 Digitação Ponto"};
inline constexpr fw::TnCategoriaMenu kImpostosFederais{"06 Impostos\\030 Federais"};
inline constexpr fw::TnCategoriaMenu kImpostosINSS{"06 Impostos\\010 INSS"};
inline constexpr fw::TnCategoriaMenu kImpostosSindicais{"06 Impostos\\040 Sindicais"};
inline constexpr fw::TnCategoriaMenu kConsultaImpostosFederais{"01 Cadastros\\00 Consultas\\05 Impostos\\030 Federais"};

// The branches of the payroll rights (nRuvDireitos_U): entries the rights
// administration lists, out of every menu.
inline constexpr fw::TnCategoriaMenu kDireitoLancamentoDebitoCredito{"03 Lançamento Débito/Crédito"};
inline constexpr fw::TnCategoriaMenu kDireitoLancamentoContabil{"03 Lançamento Contábil"};
inline constexpr fw::TnCategoriaMenu kDireitoApuracaoImpostos{"02 Apuração dos Impostos"};
inline constexpr fw::TnCategoriaMenu kDireitoSelecaoPeriodoCalculo{"02 Seleção Período Cálculo"};
inline constexpr fw::TnCategoriaMenu kDireitoRecalculoImpostos{"02 Recálculo Impostos"};
inline constexpr fw::TnCategoriaMenu kDireitoFerias{"02 Funcionários\\050 Férias"};
inline constexpr fw::TnCategoriaMenu kRescisoes{"02 Funcionários\\060 Rescisões"};
inline constexpr fw::TnCategoriaMenu kConsultaRescisoes{"01 Cadastros\\00 Consultas\\02 Funcionários\\060 Rescisões"};
inline constexpr fw::TnCategoriaMenu kConsulta980Cadastro{"01 Cadastros\\00 Consultas\\980 Cadastro"};
// The government files (GRRF).
inline constexpr fw::TnCategoriaMenu kArquivos{"110 Arquivos"};
// The staff platform's exchanges.
inline constexpr fw::TnCategoriaMenu kArquivosTavirel{"Arquivos\\Tavirel"};
inline constexpr fw::TnCategoriaMenu kArquivosTavirelVex{"110 Arquivos\\10 Tavirel\\01 Vex"};
// The utilities over the workers' past competences.
inline constexpr fw::TnCategoriaMenu kUtilitariosFuncionarios{"05 Utilitários\\130 Funcionários"};
inline constexpr fw::TnCategoriaMenu kRescisoesColetivas{"02 Funcionários\\060 Rescisões\\010 Coletivas"};
inline constexpr fw::TnCategoriaMenu kConsultaRescisoesColetivas{
    "01 Cadastros\\00 Consultas\\02 Funcionários\\060 Rescisões\\010 Coletivas"};
inline constexpr fw::TnCategoriaMenu kConsultaFerias{"01 Cadastros\\00 Consultas\\02 Funcionários\\050 Férias"};
inline constexpr fw::TnCategoriaMenu kDireitoDespesasMedicasVariaveis{"04 Cálculo\\061 Despesas Médicas Variáveis"};
inline constexpr fw::TnCategoriaMenu kDireitoTrocarMatriculaESocial{
    "Utilitários\\02 Funcionários\\02 Permitir Trocar Matrícula eSocial"};
inline constexpr fw::TnCategoriaMenu kDireitoConfiguracoes{"10 Configurações\\"};
inline constexpr fw::TnCategoriaMenu kDireitoEFDReinf{"03 Impostos\\01 Federais\\09 EFD-Reinf"};

// The eSocial event key tables, and the identifiers of a previous system's demonstratives.
inline constexpr fw::TnCategoriaMenu kESocialConfiguracoes{"10 Configurações\\20 eSocial"};
inline constexpr fw::TnCategoriaMenu kConsultaESocialConfiguracoes{"01 Cadastros\\00 Consultas\\10 Configurações\\20 eSocial"};
// The eSocial return tables.
inline constexpr fw::TnCategoriaMenu kRetornosESocial{"10 Configurações\\20 eSocial\\10 Retornos"};
inline constexpr fw::TnCategoriaMenu kConsultaRetornosESocial{"03 Consultas\\10 Retornos eSocial"};
// Bringing a company's eSocial history from the government portal.
inline constexpr fw::TnCategoriaMenu kPortabilidadeESocial{
    "05 Utilitários\\145 Saneamento e Adequações ao eSocial\\05 Portabilidade"};
inline constexpr fw::TnCategoriaMenu kSaneamentoESocial{"08 Utilitários\\105 Saneamento e Adequações ao eSocial"};
// The payroll's eSocial clean-up processes.
inline constexpr fw::TnCategoriaMenu kSaneamentoESocialFolha{"05 Utilitários\\145 Saneamento e Adequações ao eSocial"};
// Fetching a company's eSocial events back by period, and the work area of the XML import.
inline constexpr fw::TnCategoriaMenu kPortabilidadeImportacaoESocial{
    "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade"};
inline constexpr fw::TnCategoriaMenu kAreaImportacaoXML{"00 Áreas de Trabalho\\07 Importação XML eSocial"};
// The eSocial work area: the tools of both libraries gathered in one screen.
inline constexpr fw::TnCategoriaMenu kAreaTrabalhoESocial{"00 Áreas de Trabalho\\03 eSocial"};
// The automated tax guides: their configurations and the screens that run them.
inline constexpr fw::TnCategoriaMenu kAreaExecucaoGuiasAutomatizadas{"00 Áreas de Trabalho\\03 Execução Guias Automatizadas"};
// The automated guides' service processes run by hand, to try them out (two
// levels carry a blank after the backslash; the menu trims each level).
inline constexpr fw::TnCategoriaMenu kTestarEnvioGuiasAutomatizadas{"05 Utilitários\\10 Testar Envio Guias Automatizadas"};
inline constexpr fw::TnCategoriaMenu kTestarAtualizacaoGuiasAutomatizadas{
    "05 Utilitários\\ 05 Testar Atualização Guias Automatizadas"};
inline constexpr fw::TnCategoriaMenu kTestarAtualizacaoKivGuiasAutomatizadas{
    "05 Utilitários\\ 15 Testar Atualizacao KIV Guias Automatizadas"};
// The payroll-loan automation run tried by hand (internal use).
inline constexpr fw::TnCategoriaMenu kTestarPirlCreditoTrabalhador{"05 Utilitários\\20 Testar Pirl Crédito Trabalhador"};
inline constexpr fw::TnCategoriaMenu kUtilitariosIdeDmDev{"08 Utilitários\\11 Ficha Financeira - Edição IdeDmDev"};
inline constexpr fw::TnCategoriaMenu kConsultaUtilitariosIdeDmDev{"08 Utilitários\\000 Consulta"};

// The cadastral qualification and the responsibles of the NIS-internet password.
// The exchange with the business-management product: the financial tables,
// their accounts and the daily-movement posting; the copy of financial tables
// between companies keeps its own branch number.
inline constexpr fw::TnCategoriaMenu kIntegracaoNegocio{"10 Configurações\\95 Integração Tavirel Negócio"};
inline constexpr fw::TnCategoriaMenu kIntegracaoNegocioDuplicacao{"10 Configurações\\94 Integração Tavirel Negócio"};
inline constexpr fw::TnCategoriaMenu kConfiguracoesNIS{"10 Configurações\\85 NIS"};
inline constexpr fw::TnCategoriaMenu kConsultaConfiguracoesNIS{"01 Cadastros\\00 Consultas\\10 Configurações\\85 NIS"};
inline constexpr fw::TnCategoriaMenu kConsultaTesteNisInternet{"01 Cadastros\\00 Consultas\\Configurações\\71 Teste Nis Internet"};
inline constexpr fw::TnCategoriaMenu kConsultasProcessos{"07 Consultas"};
// The fixed entries of the workers and their lookup.
inline constexpr fw::TnCategoriaMenu kEventosFixos{"04 Cálculo\\030 Eventos Fixos"};
inline constexpr fw::TnCategoriaMenu kConsultaEventosFixos{"01 Cadastros\\00 Consultas\\04 Cálculo\\030 Eventos Fixos"};
// The variable entries of a period and their lookup.
inline constexpr fw::TnCategoriaMenu kEventosVariaveis{"04 Cálculo\\040 Eventos Variáveis"};
inline constexpr fw::TnCategoriaMenu kConsultaEventosVariaveis{"01 Cadastros\\00 Consultas\\04 Cálculo\\040 Eventos Variáveis"};
// The read-only lists of the variable entries.
inline constexpr fw::TnCategoriaMenu kConsultasGerais{"06 Consultas"};
// Advances and payroll loans, their types and instalments; the calculated pay
// items of a period and their lookup.
inline constexpr fw::TnCategoriaMenu kVales{"04 Cálculo\\060 Vales"};
inline constexpr fw::TnCategoriaMenu kValesConsulta{"04 Cálculo\\060 Vales\\000 Consulta"};
inline constexpr fw::TnCategoriaMenu kUtilitarios{"08 Utilitários"};
// The utilities the Contracts work area owns (the document portal's import).
inline constexpr fw::TnCategoriaMenu kUtilitariosContratos{"080 Utilitários"};
inline constexpr fw::TnCategoriaMenu kConsultaUtilitariosCalculo{"01 Cadastros\\00 Consultas\\08 Utilitários"};
// The per-contract record of a calculation period, typed on the desktop.
inline constexpr fw::TnCategoriaMenu kUtilitariosFolha{"05 Utilitários"};

// The meal voucher: meal types and prices, scales, monthly quantities and
// the contracts' meal-scale history.
inline constexpr fw::TnCategoriaMenu kRefeicoes{"02 Funcionários\\075 Refeições"};
inline constexpr fw::TnCategoriaMenu kRefeicoesConsulta{"02 Funcionários\\075 Refeições\\000 Consulta"};
inline constexpr fw::TnCategoriaMenu kConsultaRefeicoes{"01 Cadastros\\00 Consultas\\02 Funcionários\\075 Refeições"};
inline constexpr fw::TnCategoriaMenu kHistoricoValeRefeicao{"02 Funcionários\\030 Históricos\\250 Vale Refeição"};

// The contract's side registries: CPF changes, reduction agreements, PIX and salary bands.
inline constexpr fw::TnCategoriaMenu kHistoricoMudancaCPF{"02 Funcionários\\030 Históricos\\270 Mudança de CPF"};
inline constexpr fw::TnCategoriaMenu kConsultaHistoricoMudancaCPF{"01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos\\260 MudancaCPF\\010 Estrutura"};
inline constexpr fw::TnCategoriaMenu kHistoricoAcordoReducao{"02 Funcionários\\030 Históricos\\10 Acordo Temporário - Redução/Suspensão (B.E.M)"};
inline constexpr fw::TnCategoriaMenu kConsultaAcordoReducao{"02 Funcionários\\030 Históricos\\10 Acordos Lei 14.020/2020 (B.E.M)"};
inline constexpr fw::TnCategoriaMenu kHistoricosRaiz{"02 Funcionários\\030 Históricos\\"};
inline constexpr fw::TnCategoriaMenu kSalarios{"02 Funcionários\\020 Salários\\020 Salários"};

// The work areas themselves: one entry each, opening the area.
inline constexpr fw::TnCategoriaMenu kAreasTrabalho{"00 Áreas de Trabalho"};

// The 13th-salary and vacation provisions and their apportionment.
inline constexpr fw::TnCategoriaMenu kAreaProvisoes{"00 Áreas de Trabalho\\08 Provisões"};
inline constexpr fw::TnCategoriaMenu kFuncionariosProvisoes{"02 Funcionários\\080 Provisões"};
inline constexpr fw::TnCategoriaMenu kConsultaFuncionariosProvisoes{"01 Cadastros\\00 Consultas\\02 Funcionários\\080 Provisões"};

// The fixed entries as they stood in each calculation period.
inline constexpr fw::TnCategoriaMenu kHistoricoEventosFixos{"05 Utilitários\\110 Histórico Eventos Fixos"};
inline constexpr fw::TnCategoriaMenu kConsultaHistoricoEventoFixo{"02 Funcionários\\030 Históricos\\520 Historico Evento Fixo\\"};
// The history dates of each monthly calculation; lookups of the calculation
// types offered to automated runs.
inline constexpr fw::TnCategoriaMenu kHistoricoCalculoMensal{"02 Funcionários\\030 Históricos\\510 Cálculo Mensal\\"};
inline constexpr fw::TnCategoriaMenu kOutrosConsulta{"01 Cadastros\\060 Outros\\000 Consulta"};
// The lookups of the general registries.
inline constexpr fw::TnCategoriaMenu kConsultaCadastrosGerais{"01 Cadastros\\00 Consultas\\010 Gerais"};

// The lookups of the multiple employment links' details.
inline constexpr fw::TnCategoriaMenu kConsultaCalculoFolhaConsulta{"01 Cadastros\\00 Consultas\\04 Cálculo\\Consulta"};

// The salary-adjustment conference, the IRRF details of the calculations and
// the report of the changed salaries.
inline constexpr fw::TnCategoriaMenu kCadastro{"01 Cadastro"};
inline constexpr fw::TnCategoriaMenu kFuncionariosRaiz{"02 Funcionários\\"};
inline constexpr fw::TnCategoriaMenu kRelatoriosSalarios{"Relatórios\\Funcionários\\Salários"};
// The printed documents of the payroll: payslips, the summary, receipts.
inline constexpr fw::TnCategoriaMenu kRelatoriosFolha{"Relatórios\\Folha"};
inline constexpr fw::TnCategoriaMenu kRelatoriosFerias{"Relatórios\\Férias"};
inline constexpr fw::TnCategoriaMenu kRelatoriosRescisoes{"Relatórios\\Rescisões"};
inline constexpr fw::TnCategoriaMenu kRelatoriosTerceiros{"Relatórios\\Terceiros"};
inline constexpr fw::TnCategoriaMenu kRelatoriosCheques{"Relatórios\\Cheques"};

// The pay items under judicial processes and the eSocial company settings.
inline constexpr fw::TnCategoriaMenu kESocialConfiguracoesDetalhe{"10 Configurações\\102 eSocial"};
inline constexpr fw::TnCategoriaMenu kConsultaCadastrosEventos{"01 Cadastros\\00 Consultas\\01 Cadastros\\030 Eventos"};
inline constexpr fw::TnCategoriaMenu kConsultaCadastros02{"01 Cadastros\\00 Consultas\\02 Cadastros"};
inline constexpr fw::TnCategoriaMenu kConsultaESocialConfiguracoesDetalhe{
    "01 Cadastros\\00 Consultas\\10 Configurações\\102 eSocial"};
inline constexpr fw::TnCategoriaMenu kCalculoDecimoTerceiroForaDezembro{
    "04 Cálculo\\150 Décimo Terceiro Integral Mês diferente de 12"};
inline constexpr fw::TnCategoriaMenu kConsultaSaneamentoDecimoTerceiroForaDezembro{
    "01 Cadastros\\00 Consultas\\08 Utilitários\\105 Saneamento e Adequações ao eSocial\\10 Décimo Terceiro "
    "Integral Mês diferente de 12"};

inline constexpr fw::TnCategoriaMenu kIntermitente{"02 Funcionários\\055 Intermitente"};
inline constexpr fw::TnCategoriaMenu kIntermitenteConvocacao{"02 Funcionários\\055 Intermitente\\025 Convocação"};
inline constexpr fw::TnCategoriaMenu kConsultaIntermitente{"01 Cadastros\\00 Consultas\\02 Funcionários\\055 Intermitente"};
inline constexpr fw::TnCategoriaMenu kIntermitenteProfessor{"02 Funcionários\\056 Intermitente"};
inline constexpr fw::TnCategoriaMenu kEventosIntermitentes{"04 Cálculo\\045 Eventos Intermitentes"};
inline constexpr fw::TnCategoriaMenu kConsultaEventosIntermitentes{
    "01 Cadastros\\00 Consultas\\04 Cálculo\\045 Eventos Intermitentes"};
// The payroll's lookups offered in the suite's other products.
inline constexpr fw::TnCategoriaMenu kConsultaFolhaConfiguracoes{"Configurações\\60 Folha de Pagamento\\000 Consulta"};
// The occupational-health work area, and the eSocial settings' lookups.
inline constexpr fw::TnCategoriaMenu kAreaSST{"00 Áreas de Trabalho\\23 SST"};
// The domestic-employer payroll: its registries and its work area's branch.
inline constexpr fw::TnCategoriaMenu kAreaESocialDomesticas{"00 Áreas de Trabalho\\09 eSocial Domésticas"};
inline constexpr fw::TnCategoriaMenu kConsultaCargos{"01 Cadastros\\00 Consultas\\015 Cargos"};
inline constexpr fw::TnCategoriaMenu kConsultaESocialConfiguracoesSST{"10 Configurações\\20 eSocial\\00 Consultas"};
// The health-and-safety reference registries.
inline constexpr fw::TnCategoriaMenu kCadastrosPPP{"01 Cadastros\\100 PPP"};
inline constexpr fw::TnCategoriaMenu kTabelasSST{"01 Cadastros\\100 PPP\\010 Tabelas SST"};
inline constexpr fw::TnCategoriaMenu kConsultaPPP{"01 Cadastros\\00 Consultas\\100 PPP"};
inline constexpr fw::TnCategoriaMenu kCadastrosGeraisSST{"01 Cadastros\\100 Gerais"};
// The work-accident communications: the workers' leaves they are declared
// under, and the printed CAT among the workers' reports.
inline constexpr fw::TnCategoriaMenu kFuncionariosAfastamentosSST{"01 Funcionários\\100 Afastamentos"};
inline constexpr fw::TnCategoriaMenu kRelatoriosFuncionariosAfastamentos{"100 Relatórios\\030 Funcionários\\Afastamentos"};
// The clinical staff's lookup.
inline constexpr fw::TnCategoriaMenu kConsultaCorpoClinico{"01 Cadastros\\00 Consultas\\Cadastros\\Demonstrações Contábeis"};

// The accounting tables, their lookups and the accounting postings.
inline constexpr fw::TnCategoriaMenu kContabeis{"01 Cadastros\\090 Contábeis"};
inline constexpr fw::TnCategoriaMenu kConsultaContabeis{"01 Cadastros\\00 Consultas\\090 Contábeis"};
inline constexpr fw::TnCategoriaMenu kConsultaCadastroTerceiros{"01 Cadastros\\150 Terceiros\\000 Consulta"};
inline constexpr fw::TnCategoriaMenu kMovimentos{"02 Movimentos"};

// The account tables per level and their lookups.
inline constexpr fw::TnCategoriaMenu kContasContabeis{"10 Configurações\\105 Contas Contábeis"};
inline constexpr fw::TnCategoriaMenu kContasContabeisEmpresas{"10 Configurações\\105 Contas Contábeis\\010 Empresas"};
inline constexpr fw::TnCategoriaMenu kContasContabeisLocais{"10 Configurações\\105 Contas Contábeis\\020 Locais Contábeis"};
inline constexpr fw::TnCategoriaMenu kConsultaContasContabeis{"01 Cadastros\\00 Consultas\\10 Configurações\\99 Contas Contábeis"};
inline constexpr fw::TnCategoriaMenu kConsultaContasContabeisEmpresas{
    "01 Cadastros\\00 Consultas\\10 Configurações\\99 Contas Contábeis\\010 Empresas"};
inline constexpr fw::TnCategoriaMenu kConsultaContasContabeisLocais{
    "01 Cadastros\\00 Consultas\\10 Configurações\\99 Contas Contábeis\\020 Locais Contábeis"};
inline constexpr fw::TnCategoriaMenu kConsultaCompensacaoContabil{"10 Configurações\\99 Contas Contábeis\\000 Consulta"};

// The relationships with the time-clock and other outside systems.
inline constexpr fw::TnCategoriaMenu kRelacionamentosPonto{"05 Utilitários\\125 Integração Sistemas Ponto\\020 Relacionamentos"};
inline constexpr fw::TnCategoriaMenu kConsultaRelacionamentosPonto{
    "01 Cadastros\\00 Consultas\\08 Utilitários\\060 Integração Sistemas Ponto\\040 Relacionamentos"};
inline constexpr fw::TnCategoriaMenu kConsultaMotivoRelac{
    "08 Utilitários\\060 Integração Sistemas Ponto\\040 Relacionamentos\\000 Consulta"};
inline constexpr fw::TnCategoriaMenu kConsultaUtilitariosRelac{"01 Cadastros\\00 Consultas\\Utilitários "};

// The managerial statements' layouts and the accounting export layouts.
inline constexpr fw::TnCategoriaMenu kDemonstrativosGerenciais{"01 Cadastros\\170 Configuração Demonstrativos Gerenciais"};
inline constexpr fw::TnCategoriaMenu kDetalhesDemonstrativosGerenciais{
    "01 Cadastros\\220 Configuração Demonstrativos Gerenciais"};

inline constexpr fw::TnCategoriaMenu kCatalogo[] = {
    kConsultas, kConsultaValores,   kConsultaSequencia, kConsultaSalariosEstrutura,
    kConsultaHistoricoSalarioEstrutura, kCargos, kEventos, kConsultaEventos,
    kCadastros, kSindicatos, kConsultaSindicatos, kAreaCadastroDissidio, kAreaDissidioCadastro, kAreaDissidioCalculo, kCadastroDissidio, kAreaAdmissao, kConsultaGerenciadorEmpresas,
    kValores,   kValoresINSS,       kCalculo,                   kConsultaImpostos,
    kEspecificosEmpresa, kCadastrosKiv, kFuncionariosCadastroKiv, kFuncionariosCadastros, kSalariosEstrutura, kHistoricoSalarioEstrutura, kHistoricoSalarioEstruturaSalarial,
    kCalculoFolha, kCorrecao, kUtilitariosCorrecao, kSequencia, kConfiguracoes,
    kGerais, kOutros, kCadastroTerceiros, kConsultaCalculo, kConsultaOutros, kConsultaTerceiros,
    kConsultaConfiguracoesGerais, kConsultaValeTransporte, kValeTransporte, kConfiguracoesFiliais, kTerceiros,
    kOutrasEmpresas, kTerceirosDados, kTerceirosServicos, kTerceirosServicosEmpresa, kTerceirosServicosVariaveis,
    kConsultaTerceirosServicos, kConfiguracoesGerais, kCheques, kConsultaCheques,
    kDireitoLancamentoDebitoCredito, kDireitoLancamentoContabil, kDireitoApuracaoImpostos,
    kDireitoSelecaoPeriodoCalculo, kDireitoRecalculoImpostos, kDireitoFerias, kRescisoes, kConsultaRescisoes, kDireitoDespesasMedicasVariaveis,
    kDireitoTrocarMatriculaESocial, kDireitoConfiguracoes, kDireitoEFDReinf,
    kHorarios, kConsultaHorarios, kProfessores, kConsultaProfessores,
    kSindicatosDetalhes, kConsultaSindicatosDetalhes,
    kHistoricos, kHistoricoSalario, kConsultaHistoricos, kHistoricoSindicato, kConsultaFuncionariosCadastros, kFuncionariosCadastrosConsulta,
    kDirfAnosAnteriores, kDirf, kDirfDetalhes, kConsultaFuncionarios, kFGTS, kConsultaFGTS,
    kConsultaImpostosCadastros, kAreaESocialDomesticas, kConsultaCargos, kConfiguracoesGPS, kConfiguracoesGPSFAP,
    kConsultaUtilitarios,
    kConsultaGerais, kConsultaCadastros,
    kAfastamentos, kConsultaAfastamentos,
    kESocialConfiguracoes, kConsultaESocialConfiguracoes, kUtilitariosIdeDmDev, kConsultaUtilitariosIdeDmDev,
    kImpostosINSSGPS, kConsultaImpostosINSSGPS, kInterno,
    kCalculoImpostosPensaoOutros, kConsultaCalculoImpostosPensaoOutros, kConsultaCalculoImpostosPensaoOutros086,
    kConfiguracoesNIS, kIntegracaoNegocio, kIntegracaoNegocioDuplicacao, kConsultaConfiguracoesNIS,
    kConsultaTesteNisInternet, kConsultasProcessos,
    kImpostosFederais, kConsultaImpostosFederais,
    kRetornosESocial, kConsultaRetornosESocial,
    kImpostosINSS, kImpostosSindicais,
    kEventosFixos, kConsultaEventosFixos, kEventosVariaveis, kConsultaEventosVariaveis,
    kConsultasGerais,
    kVales, kValesConsulta, kUtilitarios, kUtilitariosContratos, kConsultaUtilitariosCalculo, kUtilitariosFolha,
    kPortabilidadeESocial, kSaneamentoESocial, kSaneamentoESocialFolha, kPortabilidadeImportacaoESocial, kAreaImportacaoXML,
    kAreaTrabalhoESocial, kAreaExecucaoGuiasAutomatizadas, kTestarEnvioGuiasAutomatizadas,
    kTestarAtualizacaoGuiasAutomatizadas, kTestarAtualizacaoKivGuiasAutomatizadas, kTestarPirlCreditoTrabalhador,
    kHistoricoSeguro, kHistoricoSeguroProporcional,
    kHistoricoValeTransporte, kHistoricoLocalContabil, kHistoricoFaixaRemuneracao, kConsultaHistoricoSalario,
    kHistoricoProcessosJudiciais, kFuncionariosProfessores, kConsultaFuncionariosProfessores,
    kHistoricoMudancaCPF, kConsultaHistoricoMudancaCPF, kHistoricoAcordoReducao, kConsultaAcordoReducao, kHistoricosRaiz, kSalarios,
    kAreaProvisoes, kFuncionariosProvisoes, kConsultaFuncionariosProvisoes,
    kRefeicoes, kRefeicoesConsulta, kConsultaRefeicoes, kHistoricoValeRefeicao,
    kBeneficios, kBeneficiosConsulta, kConsultaBeneficios, kHistoricoBeneficios,
    kPlanoPrevidencia,
    kPlanoSaude, kConsultaPlanoSaude, kConsultaCalculoFolha,
    kRateios,
    kHistoricoEventosFixos, kConsultaHistoricoEventoFixo, kConsultaFerias,
    kHistoricoCalculoMensal, kOutrosConsulta,
    kConsultaCadastrosGerais, kAreasTrabalho, kConsultaCalculoFolhaConsulta,
    kCadastro, kFuncionariosRaiz, kRelatoriosSalarios, kRelatoriosFolha, kRelatoriosFerias, kRelatoriosRescisoes,
    kRescisoesColetivas, kConsultaRescisoesColetivas, kConsulta980Cadastro, kArquivos,
    kESocialConfiguracoesDetalhe, kConsultaCadastrosEventos, kConsultaCadastros02, kConsultaESocialConfiguracoesDetalhe,
    kCalculoDecimoTerceiroForaDezembro, kConsultaSaneamentoDecimoTerceiroForaDezembro, kDigitacaoPonto, kDigitacaoPontoDetalhe,
    kRelatoriosTerceiros, kRelatoriosCheques,
    kIntermitente, kIntermitenteConvocacao, kConsultaIntermitente, kIntermitenteProfessor, kConsultaFolhaConfiguracoes, kConsultasProduto,
    kEventosIntermitentes, kConsultaEventosIntermitentes,
    kConsultaProcessoTrabalhista,
    kAreaSST, kConsultaESocialConfiguracoesSST, kCadastrosPPP, kTabelasSST, kConsultaPPP, kCadastrosGeraisSST,
    kConsultaCorpoClinico, kArquivosTavirel, kArquivosTavirelVex, kTerceirosConsulta, kUtilitariosFuncionarios,
    kHistoricoSalarioReajuste, kFuncionariosAfastamentosSST, kRelatoriosFuncionariosAfastamentos,
    kContabeis, kConsultaContabeis, kConsultaCadastroTerceiros, kMovimentos,
    kContasContabeis, kContasContabeisEmpresas, kContasContabeisLocais, kConsultaContasContabeis,
    kConsultaContasContabeisEmpresas, kConsultaContasContabeisLocais, kConsultaCompensacaoContabil,
    kRelacionamentosPonto, kConsultaRelacionamentosPonto, kConsultaMotivoRelac, kConsultaUtilitariosRelac,
    kDemonstrativosGerenciais, kDetalhesDemonstrativosGerenciais,
    kEditorContratosPersonalizados, kEditorContratosPersonalizadosDet, kRelatorios};

// Every category a Corvane class may name.
constexpr std::span<const fw::TnCategoriaMenu> CatalogoCategorias() { return kCatalogo; }

}  // namespace corvane::menu
